#!/usr/bin/env bash
# The terminal backend in a real xterm (on a virtual X display), through its probe: the
# probe asks for 50 rows and gets them, Alt+letter, function keys and mouse clicks arrive
# as on the PC, and on the way out xterm has its first size, its palette and its modes
# 1034 and 1036 back. Arguments: the build directory and the source directory.
set -euo pipefail
build=$1
probe=$build/tests/terminal_probe
[ -x "$probe" ] || { echo "FAIL: no probe at $probe" >&2; exit 1; }
for tool in xvfb-run xterm xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Inside xterm: xterm's answers about modes 1034 and 1036, palette colour 3 (dark yellow,
# which the probe makes the PC's brown) and the window's size, before and after the probe.
cat >"$tmp/inside" <<EOF
ask() {
  local modes
  modes=\$(stty -g)
  stty raw -echo
  printf '\033[?1034\$p\033[?1036\$p\033]4;3;?\007\033[18t'
  IFS= read -r -d t -t 5 reply || true
  stty "\$modes"
  printf '%q\n' "\$reply" >"\$1"
}
ask "$tmp/before"
"$probe" 50 --log="$tmp/log"
echo "status \$?" >"$tmp/status"
ask "$tmp/after"
EOF

# Drives xterm as a user would: keys and a click through the X server.
cat >"$tmp/drive" <<EOF
set -u
xterm -tn xterm-256color -xrm 'XTerm*allowWindowOps: true' -geometry 80x25 -fa 'DejaVu Sans Mono' -fs 10 \
  -e bash "$tmp/inside" &
wait_for() {
  for _ in \$(seq 200); do
    grep -qxF -- "\$1" "$tmp/log" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "FAIL: the probe did not report: \$1" >&2
  return 1
}
window=\$(xdotool search --sync --class xterm | head -1)
wait_for "ROWS 50 YES  READY" || exit 1
xdotool mousemove --window "\$window" 4 4
xdotool key alt+f && wait_for "#1 KEY ALT-F" || exit 1
xdotool key F1 && wait_for "#2 KEY F1" || exit 1
xdotool key shift+Tab && wait_for "#3 KEY BTAB" || exit 1
xdotool key ctrl+x && wait_for "#4 KEY 24" || exit 1
xdotool key Escape && wait_for "#5 KEY 27" || exit 1
xdotool click 1 && wait_for "#7 MOUSE ROW 1 COL 1 LEFT UP RIGHT UP" || exit 1
xdotool key q
wait
EOF

timeout 120 xvfb-run -a -s "-screen 0 1024x900x24" bash "$tmp/drive" || { echo "FAIL: the xterm session failed" >&2; exit 1; }
grep -qxF "#6 MOUSE ROW 1 COL 1 LEFT DOWN RIGHT UP" "$tmp/log" || { echo "FAIL: the press was not reported" >&2; exit 1; }
[ "$(cat "$tmp/status")" = "status 0" ] || { echo "FAIL: the probe ended with $(cat "$tmp/status")" >&2; exit 1; }
before=$(cat "$tmp/before")
after=$(cat "$tmp/after")
case $before in *'8;25;80'*) ;; *) echo "FAIL: xterm did not answer its size: $before" >&2; exit 1 ;; esac
[ "$before" = "$after" ] || { echo "FAIL: xterm not restored: $before became $after" >&2; exit 1; }
echo "xterm keys, mouse, resize and restore: OK"
