#!/usr/bin/env bash
# Screenshots of Graphics, Display Antenna as a user sees it, on a virtual X display: in
# xterm as a VT340 (sixel images) and in kitty (kitty images, on Mesa's software renderer).
# Each terminal runs BEAMLAB on the 3-element sample; the keys go in through the X server.
# Writes TERMINAL-plot.png (the drawing), TERMINAL-notice.png (after F12, with the hard
# copy's notice), TERMINAL-table.png (back at the element table) and the hard copy
# TERMINAL-hardcopy.png into OUTDIR.
# Use: scripts/screenshots.sh OUTDIR [BUILD_DIR] [xterm|kitty ...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
inside=""
if [ "${1:-}" = --inside ]; then  # run again by xvfb-run inside the virtual display
  inside=$2
  shift 2
fi
out=$(mkdir -p "$1" && cd "$1" && pwd)
build=$(cd "${2:-$here/build}" && pwd)
shift $(($# < 2 ? $# : 2))
terminals=("$@")
[ ${#terminals[@]} -gt 0 ] || terminals=(xterm kitty)
beamlab=$build/src/beamlab
[ -x "$beamlab" ] || { echo "no program at $beamlab (build first)" >&2; exit 1; }
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# Runs inside the virtual display: starts the terminal, waits for its window, types.
drive() {
  local terminal=$1 work=$2
  cd "$work"
  case $terminal in
    xterm)
      xterm -ti vt340 -tn xterm-256color -geometry 80x50 -fa 'DejaVu Sans Mono' -fs 10 \
        -xrm 'XTerm*numColorRegisters: 256' -xrm 'XTerm*allowWindowOps: true' -e "$beamlab" &
      ;;
    kitty)
      LIBGL_ALWAYS_SOFTWARE=1 kitty --config NONE -o font_size=10 -o remember_window_size=no \
        -o initial_window_width=80c -o initial_window_height=50c -e env TERM=xterm-kitty "$beamlab" &
      ;;
  esac
  local pid=$! window=""
  for _ in $(seq 100); do
    window=$(xdotool search --class "$terminal" 2>/dev/null | tail -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "$terminal: no window" >&2; return 1; }
  sleep 2
  press() {
    xdotool windowfocus --sync "$window" key --window "$window" "$@" 2>/dev/null || xdotool key "$@"
    sleep 0.8
  }
  shot() { import -window root "$out/$terminal-$1.png"; }
  press c          # colour
  press v          # VGA: 80 x 50, graphics in mode 12
  press F7         # Files, Load: the sample
  press Return
  press Escape     # leave the element table for the menu bar
  press alt+g      # Graphics
  press Up         # Display Antenna, the last item
  press Return
  sleep 1.5
  shot plot
  press F12
  shot notice
  press Return
  sleep 1
  shot table
  press ctrl+x
  press y
  press n
  cp 3EL20M-antenna.png "$out/$terminal-hardcopy.png" 2>/dev/null || echo "$terminal: no hard copy" >&2
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

if [ -n "$inside" ]; then
  drive "${terminals[0]}" "$inside"
  exit
fi
for terminal in "${terminals[@]}"; do
  work=$(mktemp -d)
  cp "$here/examples/3EL20M.INP" "$work/"
  # A display number of its own to start the search from: two xvfb-run -a started at once
  # may otherwise both take the first free one, and one of them fails.
  xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" \
    bash "$0" --inside "$work" "$out" "$build" "$terminal"
  rm -rf "$work"
  echo "$terminal: $out/$terminal-plot.png"
done
