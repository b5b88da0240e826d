#!/bin/sh
# The real executable on a real X server with a window manager: the window is fixed, arguments change
# nothing, arrows and typing move the keyboard focus, the keyboard opens the secondary windows, Ctrl+K
# ends the run, closing the main window ends it too, and without a display the program says why instead
# of aborting.
# Usage: real_run.sh path/to/lumivar path/to/window_points
set -u
. "$(dirname "$0")/xwindows.sh"
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/focus_mark.sh"
bin=${1:?usage: real_run.sh path/to/lumivar path/to/window_points}
window_points=${2:?usage: real_run.sh path/to/lumivar path/to/window_points}
work=$(mktemp -d)
. "$(dirname "$0")/checks.sh"
trap 'end_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

# Without a display: one line, a non-zero status, no abort.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -lt 128 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "displej" "$work/err"; then
    ok "no display: status $status, $(cat "$work/err")"
else
    fail "no display: status $status, stderr: $(cat "$work/err")"
fi
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$bin" >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -lt 128 ] && grep -q "displej" "$work/err"; then
    ok "unreachable display: status $status"
else
    fail "unreachable display: status $status, stderr: $(cat "$work/err")"
fi

unset QT_QPA_PLATFORM
start_session 1280x1024

# Starts the program with the given arguments as a child of this shell; sets pid and win.
start() {
    env "$MARK" "$bin" "$@" >/dev/null 2>&1 &
    pid=$!
    win=$(find_window --pid "$pid" --name '^Lumivar$')
}
# ended PID: whether the process has ended, waiting up to wait_limit (its exit takes a second under
# the sanitizers, whose leak check runs then).
ended() {
    gone() { ! kill -0 "$1" 2>/dev/null; }
    wait_for "$wait_limit" gone "$1"
}

start
plain_pid=$pid plain_win=$win
[ -n "$plain_win" ] || fail "no main window mapped"
geometry=$(xwininfo -id "$plain_win" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
width=${geometry%x*}
height=${geometry#*x}
[ "$width" -eq 855 ] && [ "$height" -gt 525 ] && ok "window ${geometry}: 855 wide, menu bar above 525" ||
    fail "window is $geometry"
# Asked to resize it, the window manager must leave it as it is: for two seconds its size holds.
size() { xwininfo -id "$plain_win" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}'; }
xdotool windowsize "$plain_win" 1100 800
resized() { [ "$(size)" != "$geometry" ]; }
if wait_for 2 resized; then fail "resized to $(size)"; else ok "not resizable"; fi
xprop -id "$plain_win" WM_NORMAL_HINTS | grep -q "program specified minimum size: 855 by $height" &&
    xprop -id "$plain_win" WM_NORMAL_HINTS | grep -q "program specified maximum size: 855 by $height" &&
    ok "minimum and maximum size are the window's own" || fail "size hints: $(xprop -id "$plain_win" WM_NORMAL_HINTS)"
settled_shot "$plain_win" "$work/plain.png" || fail "the window's picture did not settle"

for args in "-reverse" "-style fusion" "-geometry 300x200+5+5" "--platform offscreen x.txt" "-qwindowtitle X ü"; do
    # shellcheck disable=SC2086
    start $args
    if [ -z "$win" ]; then
        fail "with arguments '$args': no window titled Lumivar"
        continue
    fi
    settled_shot "$win" "$work/args.png"
    diff=$(compare -metric AE "$work/plain.png" "$work/args.png" null: 2>&1)
    if kill -0 "$pid" 2>/dev/null && [ "$diff" = "0" ]; then
        ok "arguments '$args' change nothing"
    else
        fail "arguments '$args': $diff pixels differ or the program stopped"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done

# Arrows and typing move the focus, seen as the focus mark: from H, Right takes it across the empty cells
# to He (a step in the Tab order would reach Li), and typing "zel" to Železo (Fe).
"$window_points" >"$work/points" || fail "$window_points did not run"
menu=$((height - 525))
xdotool windowactivate --sync "$plain_win"
seen=$(wait_for_focus "$plain_win" "$work/points" "$menu" Command1 "$work/focus.png") &&
    ok "the focus mark starts on H" || fail "at the start the focus mark is on $seen, not on H (Command1)"
cp "$work/focus.png" "$work/start.png"
xdotool key Right
seen=$(wait_for_focus "$plain_win" "$work/points" "$menu" Command84 "$work/focus.png") &&
    ok "Right moved the focus mark from H to He" || fail "after Right the focus mark is on $seen, not on He (Command84)"
xdotool key z e l
seen=$(wait_for_focus "$plain_win" "$work/points" "$menu" Command19 "$work/focus.png") &&
    ok "typing zel moved the focus mark to Fe" || fail "after typing zel the focus mark is on $seen, not on Fe (Command19)"
changed=$(changed_labels "$work/start.png" "$work/focus.png" "$work/points" "$menu")
[ -z "$changed" ] && ok "the moves selected nothing: the nine texts are still empty" || fail "the moves changed $changed"

# The keyboard: Ctrl+O and Ctrl+A open one window each, Ctrl+K ends the run at once with status 0.
# Each key's window is waited for until it has the focus (open_window); pressed again before Ctrl+A,
# Ctrl+O must not open a second one, and the windows are counted once the window of the last key is there.
open_window "$plain_win" ctrl+o '^O programu$' --pid "$plain_pid" >/dev/null ||
    fail "Ctrl+O opened no About window that took the focus"
open_window "$plain_win" "ctrl+o ctrl+a" '^Autor$' --pid "$plain_pid" >/dev/null ||
    fail "Ctrl+A opened no Author window that took the focus"
windows=$(count_windows --onlyvisible --pid "$plain_pid" --name '.')
about=$(count_windows --onlyvisible --pid "$plain_pid" --name '^O programu$')
author=$(count_windows --onlyvisible --pid "$plain_pid" --name '^Autor$')
[ "$about" -eq 1 ] && [ "$author" -eq 1 ] && ok "one About and one Author window ($windows visible in all)" ||
    fail "About windows: $about, Author windows: $author"
activate "$plain_win" || fail "the main window could not be activated"
xdotool key ctrl+k
if ended "$plain_pid"; then
    wait "$plain_pid"
    status=$?
    left=$(count_windows --pid "$plain_pid" --name '.')
    [ "$status" -eq 0 ] && [ "$left" -eq 0 ] && ok "Ctrl+K ended the run with status 0, no window left" ||
        fail "Ctrl+K: status $status, $left windows left"
else
    fail "Ctrl+K did not end the run"
fi

# Closing the main window from the window manager ends the run even with the About window open.
start
open_window "$win" ctrl+o '^O programu$' --pid "$pid" >/dev/null ||
    fail "Ctrl+O opened no About window that took the focus"
activate "$win" || fail "the main window could not be activated"
xdotool key alt+F4
ended "$pid" && ok "closing the main window ended the run" || fail "the run went on after the main window closed"

[ "$failures" -eq 0 ] && echo "real run: all checks passed" || echo "real run: $failures checks failed"
exit "$failures"
