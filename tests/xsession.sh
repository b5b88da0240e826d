# A private X session for the scripts that drive a real program: Xvfb, a window manager on a D-Bus
# session bus of its own, and whatever those start. Sourced, not run.
#
# Every process started through `marked` carries LUMIVAR_SESSION=<id> in its environment, and so do
# the processes they start in turn, also those that D-Bus activates and re-parents (the window
# manager's settings daemon, an accessibility bus). end_session ends every process that carries the
# mark, so nothing of the session outlives the script, whether it passes, fails or is interrupted.

LUMIVAR_SESSION_ID="$$.$(date +%s%N)"
MARK="LUMIVAR_SESSION=$LUMIVAR_SESSION_ID"

# How long the scripts wait, in seconds, for what must come (the window manager, a window, a settled
# picture, a focus mark, a program's end) before they fail: three times the longest such wait seen on
# a busy machine of 2 cores (7.8 s, the Windows program's first window under Wine), rounded up. Only
# a failing check waits this long.
wait_limit=30

# marked COMMAND...: runs COMMAND with the session's mark in its environment. In the background, a
# function runs in a subshell, so $! is not the command's id: where that id matters, start the command
# with `env "$MARK" COMMAND &` instead.
marked() {
    env "$MARK" "$@"
}

# session_processes: the ids of the processes that carry this session's mark.
session_processes() {
    for dir in /proc/[0-9]*; do
        if grep -qzxF "$MARK" "$dir/environ" 2>/dev/null; then echo "${dir#/proc/}"; fi
    done
    return 0
}

# end_session: ends the session's processes, then removes the session's folder.
end_session() {
    end_session_processes
    if [ -n "${LUMIVAR_SESSION_HOME:-}" ]; then rm -rf "$LUMIVAR_SESSION_HOME"; fi
    return 0
}
end_session_processes() {
    for signal in TERM KILL; do
        left=$(session_processes)
        [ -z "$left" ] && return 0
        # shellcheck disable=SC2086
        kill "-$signal" $left 2>/dev/null || true
        for _ in $(seq 25); do
            [ -z "$(session_processes)" ] && return 0
            sleep 0.1
        done
    done
    echo "processes of the session outlived it: $(session_processes)" >&2
}

# start_display WIDTHxHEIGHT: starts Xvfb on a free display; exports DISPLAY. When Xvfb names no
# display it says so with Xvfb's output and ends the script with status 1 (call it from the script's
# own shell). The script's own EXIT trap must call end_session.
# From here on, what the script starts keeps its settings, data and caches in a folder of the
# session's own (the window manager's settings and session file, caches): the user's own
# settings do not change the tests, and the tests write nothing into the user's home.
start_display() {
    LUMIVAR_SESSION_HOME=$(mktemp -d)
    export XDG_CONFIG_HOME="$LUMIVAR_SESSION_HOME/config" XDG_DATA_HOME="$LUMIVAR_SESSION_HOME/data" \
        XDG_CACHE_HOME="$LUMIVAR_SESSION_HOME/cache"
    # The pipe is made in the session's private folder, where no other user can put a file first.
    fifo="$LUMIVAR_SESSION_HOME/displayfd"
    mkfifo -m 600 "$fifo"
    # -displayfd: Xvfb picks a free display and writes its number once it accepts connections; if it
    # ends first, the read meets the end of the pipe and gets no number.
    marked Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$fifo" \
        >"$LUMIVAR_SESSION_HOME/xvfb.log" 2>&1 &
    number=""
    read -r number <"$fifo" || true
    rm -f "$fifo"
    case $number in
    "" | *[!0-9]*)
        echo "FAIL: Xvfb started no display; its output:" >&2
        cat "$LUMIVAR_SESSION_HOME/xvfb.log" >&2
        exit 1
        ;;
    esac
    export DISPLAY=":$number"
}

# start_session WIDTHxHEIGHT [NO_FOCUS_NEW]: a display as start_display, and a window manager on it;
# with NO_FOCUS_NEW=no-focus-new the window manager gives no new window the focus by itself, so that
# only a program's own request (or the script) activates a window. The scripts
# drive windows that the window manager places and activates, so without one nothing they check would
# mean anything: when none manages the display within wait_limit, or it ends before, start_session says so
# with the window manager's output and ends the script with status 1 (call it from the script's own
# shell, not from a subshell).
start_session() {
    start_display "$1"
    if [ "${2:-}" = no-focus-new ]; then
        channel="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
        mkdir -p "$channel"
        printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' '<channel name="xfwm4" version="1.0">' \
            '  <property name="general" type="empty">' \
            '    <property name="focus_new" type="bool" value="false"/>' '  </property>' '</channel>' \
            >"$channel/xfwm4.xml"
    fi
    # The window manager's bus is private to the session; the program under test gets none. No
    # accessibility bridge in the window manager: nothing here reads it.
    NO_AT_BRIDGE=1 marked dbus-run-session -- xfwm4 --compositor=off >"$LUMIVAR_SESSION_HOME/wm.log" 2>&1 &
    wm=$!
    deadline=$(($(date +%s) + wait_limit))
    while [ "$(date +%s)" -lt "$deadline" ]; do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$wm" 2>/dev/null; then
        echo "FAIL: no window manager manages $DISPLAY after $wait_limit s; its output:" >&2
    else
        echo "FAIL: the window manager ended before it managed $DISPLAY; its output:" >&2
    fi
    cat "$LUMIVAR_SESSION_HOME/wm.log" >&2
    exit 1
}
