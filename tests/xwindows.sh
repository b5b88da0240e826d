# Window lookups for the scripts that drive the program on a real X server; sourced after xsession.sh
# (its wait_limit), not run.
# A single `xdotool search` walks every window and reads its properties; when some other client's window
# disappears during the walk, Xlib reports BadWindow and xdotool exits. That means "look again", not
# "no such window", so both helpers retry.

# find_window SEARCH-ARGS...: prints the first matching window id, polling for up to wait_limit.
find_window() {
    for _ in $(seq $((${wait_limit:?} * 5))); do
        found=$(xdotool search --all "$@" 2>/dev/null | head -1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.2
    done
    return 1
}

# count_windows SEARCH-ARGS...: prints how many windows match; -1 if every attempt was cut short.
count_windows() {
    for _ in 1 2 3 4 5; do
        listed=$(xdotool search --all "$@" 2>&1)
        case $listed in
            *"X Error"*) sleep 0.2 ;;
            *) printf '%s\n' "$listed" | grep -c '^[0-9][0-9]*$'; return 0 ;;
        esac
    done
    echo -1
}

# wait_for SECONDS COMMAND...: polls COMMAND every 0.2 s until it succeeds; fails after SECONDS.
wait_for() {
    limit=$(($1 * 5))
    shift
    for _ in $(seq "$limit"); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# settled_shot WINDOW IMAGE: activates WINDOW and grabs it into IMAGE once what it shows has settled:
# two grabs in a row that agree, and not of one colour throughout. A window is mapped before it is
# first painted, and until then the X server shows it in one colour (black): a slow program (under
# an emulator, or on a busy machine) stays so for longer than two grabs. Fails after wait_limit.
settled_shot() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1
    previous="${2%.*}.previous.png"
    import -window "$1" "$previous"
    for _ in $(seq $((${wait_limit:?} * 5))); do
        import -window "$1" "$2"
        if [ "$(compare -metric AE "$previous" "$2" null: 2>&1)" = 0 ] &&
            [ "$(convert "$2" -format '%k' info:)" -gt 1 ]; then
            rm -f "$previous"
            return 0
        fi
        mv "$2" "$previous"
        sleep 0.2
    done
    echo "the picture of window $1 did not settle" >&2
    return 1
}

# active_is WINDOW: whether WINDOW is the active window.
active_is() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# activate WINDOW: makes WINDOW the active one, polling for up to wait_limit: a window just mapped may
# not yet be managed by the window manager, which then refuses to activate it.
activate() {
    wait_for "${wait_limit:?}" xdotool windowactivate --sync "$1" 2>/dev/null
}

# open_window FROM KEYS TITLE [SEARCH-ARGS...]: activates window FROM, types KEYS there (xdotool key
# names, separated by spaces), waits for a visible window titled TITLE (matching SEARCH-ARGS too) and
# then until that window is the active one; prints its id. A new window takes the focus a moment after
# it shows: keys typed into FROM before that moment could land in the new window instead. Fails,
# printing nothing, when FROM cannot be activated or either wait runs out (wait_limit each).
open_window() {
    open_from=$1 open_keys=$2 open_title=$3
    shift 3
    activate "$open_from" || return 1
    # shellcheck disable=SC2086
    xdotool key $open_keys || return 1
    opened=$(find_window --onlyvisible "$@" --name "$open_title") || return 1
    wait_for "${wait_limit:?}" active_is "$opened" || return 1
    echo "$opened"
}
