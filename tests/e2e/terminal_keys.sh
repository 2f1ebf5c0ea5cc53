#!/usr/bin/env bash
# The terminal backend in tmux, through its probe: keys and mouse arrive as the PC's keys
# and mouse states, the screen shows CP437 in the PC colours and is drawn again after a
# resize, a 25-row terminal refuses 50 rows, and the terminal is given back as it was on
# every way out: normal end, exit(), an uncaught exception, SIGTERM, SIGHUP and a crash.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$1
source=$2
. "$source/tests/e2e/lib.sh"
e2e_init terminal-keys

probe=$build/tests/terminal_probe
[ -x "$probe" ] || e2e_fail "no probe at $probe"

# The probe between two readings of the line modes, so that they can be compared; the
# terminal stays open afterwards so that its screen and modes can be read.
cat >"$E2E_TMP/run" <<EOF
ulimit -c 0
stty -g >"$E2E_TMP/modes-before"
"$probe" "\$@"
status=\$?
stty -g >"$E2E_TMP/modes-after"
echo "probe ended with status \$status"
exec sleep 600
EOF

start_probe() {
  rm -f "$E2E_TMP"/modes-*
  e2e_start sh "$E2E_TMP/run" "$@"
  e2e_wait_for READY
  local flags
  flags=$(e2e_format '#{alternate_on} #{mouse_any_flag} #{keypad_cursor_flag}')
  [ "$flags" = "1 1 1" ] || e2e_fail "the probe runs without the alternate screen, mouse or keypad: $flags"
}

probe_pid() { e2e_capture | sed -n 's/.*PID \([0-9]*\).*/\1/p'; }

# The probe ended with STATUS and left the terminal as it found it.
expect_restored() {
  local how=$1 status=$2
  e2e_wait_for "probe ended with status $status"
  cmp -s "$E2E_TMP/modes-before" "$E2E_TMP/modes-after" ||
    e2e_fail "$how: line modes not restored: $(cat "$E2E_TMP/modes-before") became $(cat "$E2E_TMP/modes-after")"
  local flags
  flags=$(e2e_format '#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{keypad_cursor_flag} #{keypad_flag}')
  [ "$flags" = "0 1 0 0 0" ] ||
    e2e_fail "$how: terminal not restored (alternate screen, cursor, mouse, keypad modes: $flags)"
  if e2e_screen_has "BEAMLAB terminal probe"; then e2e_fail "$how: the probe's screen is still shown"; fi
}

# ---- Screen: characters, colours, the size question (tmux ignores the request for 50
# rows; a key typed while the probe waits for the resize is kept)
start_probe 25 50 &
sleep 0.3
e2e_keys z
wait $!
e2e_screen_has "ROWS 25 YES  ROWS 50 NO" || e2e_fail "a 25-row terminal must take 25 rows and refuse 50"
e2e_wait_for -x "#1 KEY 'z'"
e2e_screen_has "→ ← ↑ ↓ √ ° ± ½ ░▒▓█ ☺☻♥♦♣♠ é ü ß π Σ ∞ ⌂" || e2e_fail "CP437 symbols wrong"
e2e_screen_has "┌─┬─┐ ├─┼─┤ └─┴─┘ ╔═╦═╗ ╠═╬═╣ ╚═╩═╝" || e2e_fail "CP437 box drawing wrong"
colours=$(e2e_capture -e)
for expected in $'\e[93m\e[44m╔═' $'\e[30m\e[107m READY' $'\e[44m  1 ' $'\e[41m  4 ' $'\e[43m  6 ' \
  $'\e[104m  9 ' $'\e[101m 12 '; do
  grep -qF -- "$expected" <<<"$colours" || e2e_fail "colour sequence $(printf %q "$expected") not on the screen"
done

# ---- Keys: tmux key name, then what the probe must have received
n=1
for entry in F1:F1 F5:F5 F10:F10 F11:F11 F12:F12 Up:UP Down:DOWN Left:LEFT Right:RIGHT Home:HOME End:END \
  PPage:PGUP NPage:PGDN IC:INS DC:DEL BTab:BTAB Tab:9 Enter:13 BSpace:8 M-f:ALT-F M-x:ALT-X C-x:24 C-c:3 \
  Escape:27 a:"'a'" é:"'é'"; do
  n=$((n + 1))
  e2e_keys "${entry%%:*}"
  e2e_wait_for -x "#$n KEY ${entry#*:}"
done

# ---- Mouse: left press and release at column 10, row 5; right button at 1, 1
e2e_mouse_press 10 5
e2e_wait_for -x "#$((n + 1)) MOUSE ROW 5 COL 10 LEFT DOWN RIGHT UP"
e2e_mouse_release 10 5
e2e_wait_for -x "#$((n + 2)) MOUSE ROW 5 COL 10 LEFT UP RIGHT UP"
e2e_mouse_press 1 1 right
e2e_wait_for -x "#$((n + 3)) MOUSE ROW 1 COL 1 LEFT UP RIGHT DOWN"
e2e_mouse_release 1 1
e2e_wait_for -x "#$((n + 4)) MOUSE ROW 1 COL 1 LEFT UP RIGHT UP"
n=$((n + 4))

# ---- Resize: rows lost while the terminal was smaller are drawn again
e2e_tmux resize-window -t "$E2E_SESSION" -x 80 -y 20
sleep 0.3
e2e_tmux resize-window -t "$E2E_SESSION" -x 80 -y 25
e2e_wait_for -x READY
e2e_keys F2
e2e_wait_for -x "#$((n + 1)) KEY F2"

# ---- Every way out gives the terminal back
e2e_keys q
expect_restored "normal end" 0

start_probe
e2e_keys e
expect_restored "exit()" 3

start_probe
e2e_keys x
expect_restored "uncaught exception" 134
e2e_screen_has "terminate called after throwing an instance of 'std::logic_error'" ||
  e2e_fail "the uncaught exception's message is not shown"

for signal in TERM:143 HUP:129 SEGV:139; do
  start_probe
  kill -s "${signal%%:*}" "$(probe_pid)"
  expect_restored "SIG${signal%%:*}" "${signal#*:}"
done

# ---- A locale without UTF-8 still shows CP437's symbols
e2e_start env LC_ALL=C sh "$E2E_TMP/run"
e2e_wait_for READY
e2e_screen_has "┌─┬─┐ ├─┼─┤ └─┴─┘ ╔═╦═╗ ╠═╬═╣ ╚═╩═╝" || e2e_fail "CP437 box drawing wrong in the C locale"
e2e_keys q
expect_restored "C locale" 0

echo "terminal keys, mouse, screen and restore: OK"
