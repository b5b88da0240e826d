#!/bin/sh
# Records the system calls of a real run under Xvfb (start, a selection, both secondary windows, Ctrl+K),
# waiting for each step to show on the screen before the next, and checks that the program writes no
# file and connects to nothing but the X display.
set -u
. "$(dirname "$0")/xwindows.sh"
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/checks.sh"
bin=${1:?usage: syscalls.sh path/to/lumivar}
work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'end_session; rm -rf "$work" "$runtime"' EXIT
trap 'exit 130' INT TERM HUP
export XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM
start_session 1280x1024

env "$MARK" strace -f -qq -e trace=open,openat,openat2,creat,truncate,ftruncate,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,socket,connect,bind,listen,sendto \
    -o "$work/trace" "$bin" &
# (set LUMIVAR_TRACE_KEEP=file to keep the trace for reading)
tracer=$!
# Without its main window the run records nothing worth checking; the EXIT trap ends it.
win=$(find_window --onlyvisible --name '^Lumivar$') || { fail "no main window within $wait_limit s"; exit "$failures"; }
# The window is the menu bar over the 525 pixels of the client area.
menu=$(($(xwininfo -id "$win" | awk '/Height:/{print $2}') - 525))

# The grey level, 0 to 255, of the darkest pixel inside the box of the Czech name (97 x 17 pixels at
# 720,40 of the client area, with a one-pixel border).
darkest_in_name_box() {
    import -window "$win" -crop "90x12+724+$((menu + 43))" +repage "$work/box.png" &&
        convert "$work/box.png" -colorspace Gray -format '%[fx:int(255 * minima)]' info:
}
name_box_empty() { [ "$(darkest_in_name_box)" = 255 ]; }
name_box_filled() { [ "$(darkest_in_name_box)" -lt 128 ] 2>/dev/null; }
tracer_ended() { ! kill -0 "$tracer" 2>/dev/null; }

xdotool windowactivate --sync "$win"
if wait_for "$wait_limit" name_box_empty; then
    xdotool mousemove --window "$win" 24 $((menu + 104)) click 1 # the button Na
    wait_for "$wait_limit" name_box_filled && ok "the click on Na shows its name" ||
        fail "the click on Na showed no name within $wait_limit s"
else
    fail "the box of the Czech name is not drawn empty within $wait_limit s"
fi
open_window "$win" ctrl+o '^O programu$' >/dev/null && ok "Ctrl+O opened the About window" ||
    fail "Ctrl+O opened no About window that took the focus within $wait_limit s"
open_window "$win" ctrl+a '^Autor$' >/dev/null && ok "Ctrl+A opened the Author window" ||
    fail "Ctrl+A opened no Author window that took the focus within $wait_limit s"
activate "$win" || fail "the main window could not be activated"
xdotool key ctrl+k
wait_for "$wait_limit" tracer_ended || { fail "Ctrl+K did not end the run within $wait_limit s"; exit "$failures"; }
wait "$tracer"
status=$?

[ "$status" -eq 0 ] || fail "the traced run ended with status $status"
grep -q 'connect(.*X11-unix' "$work/trace" || fail "no display connection recorded"

# none WHAT LINES: a failure named WHAT, with the trace's LINES, unless there are none.
none() {
    if [ -n "$2" ]; then
        fail "$1:"
        echo "$2"
    fi
}
# Opening /dev/null read-write is not a write to a file; everything else that could write is a failure.
none writes "$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(|truncate\(|rename|unlink' "$work/trace" |
    grep -v ' = -1 ' | grep -v '"/dev/null", O_RDWR')"
none made "$(grep -E 'mkdir' "$work/trace" | grep -v ' = -1 ')"
none connects "$(grep -E 'connect\(|bind\(|listen\(|sendto\(' "$work/trace" | grep -v 'X11-unix/X')"
none inet "$(grep -E 'socket\(AF_INET' "$work/trace")"
[ -n "${LUMIVAR_TRACE_KEEP:-}" ] && cp "$work/trace" "$LUMIVAR_TRACE_KEEP"
echo "calls recorded: $(wc -l <"$work/trace"); files opened for reading: $(grep -c 'O_RDONLY' "$work/trace")"
[ "$failures" -eq 0 ] && echo "syscalls: the program wrote no file and connected only to the display" ||
    echo "syscalls: $failures checks failed"
exit "$failures"
