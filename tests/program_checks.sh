# The real program seen from outside, as a user sees it, shared by the legs that run a build for
# another system on this machine's X server (Windows under Wine, arm64 under qemu-user): one window
# "Lumivar" of client 855 x 525 below its menu bar, not resizable; every element button's face in its
# category colour; a click on an element fills the nine texts; an arrow and typing move the keyboard
# focus and select nothing; Ctrl+O and Ctrl+A open one About and one Author window each; Ctrl+K ends
# it with status 0. Sourced after checks.sh, xwindows.sh, xsession.sh and focus_mark.sh, with a
# session started.
#
# check_program POINTS WORK: the caller has started the program in the background and writes its
# exit status to WORK/status when it ends. POINTS: the output of window_points (where the design puts
# the buttons and the selection labels, and the buttons' face colours).
# Every wait polls for what it checks (wait_for, settled_shot, open_window in xwindows.sh) and gives
# up after a time-out with a failure.

check_program() {
    points=$1
    work=$2
    win=$(find_window --onlyvisible --name '^Lumivar$')
    [ -n "$win" ] || { fail "no window titled Lumivar"; return 1; }

    size() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}'; }
    shot() { settled_shot "$win" "$1" || fail "the window's picture did not settle"; }
    menu=0
    # pixel IMAGE X Y: the colour at a client point as RRGGBB.
    pixel() {
        convert "$1" -format '%[hex:u.p{'"$2,$(($3 + menu))"'}]' info: | cut -c1-6
    }
    # ink IMAGE X Y W H: how many pixels inside the rectangle (less a 2 px margin) are not white.
    ink() {
        convert "$1" -crop "$(($4 - 4))x$(($5 - 4))+$(($2 + 2))+$(($3 + 2 + menu))" +repage -fill black +opaque white \
            -format '%[fx:int(w*h*(1-mean))]' info:
    }

    # The whole window painted: its picture settled, then only one window of that title.
    shot "$work/before.png"
    count=$(count_windows --onlyvisible --name '^Lumivar$')
    [ "$count" -eq 1 ] && ok "one window titled Lumivar" || fail "$count windows titled Lumivar"

    geometry=$(size "$win")
    width=${geometry%x*}
    height=${geometry#*x}
    menu=$((height - 525))
    [ "$width" -eq 855 ] && [ "$menu" -gt 10 ] && [ "$menu" -lt 40 ] &&
        ok "window $geometry: client 855 x 525 below a menu bar of $menu px" || fail "window is $geometry"
    # Not resizable: the window manager is asked to resize it, and for two seconds its size must hold.
    xdotool windowsize "$win" 1100 800
    resized() { [ "$(size "$win")" != "$geometry" ]; }
    if wait_for 2 resized; then fail "resized to $(size "$win")"; else ok "not resizable"; fi

    wrong=0
    while read -r kind name x y w h colour; do
        [ "$kind" = button ] || continue
        # Inside the raised edge, away from the centred caption.
        got=$(pixel "$work/before.png" $((x + 4)) $((y + 4)))
        [ "$got" = "$colour" ] || { wrong=$((wrong + 1)); echo "  $name: face $got, wanted $colour"; }
    done <"$points"
    buttons=$(grep -c '^button ' "$points")
    [ "$wrong" -eq 0 ] && ok "all $buttons element buttons have their category's face colour" ||
        fail "$wrong of $buttons buttons have a wrong face colour"

    # Sodium, and the nine texts: empty before, filled after.
    # shellcheck disable=SC2046
    set -- $(grep '^button Command3 ' "$points")
    xdotool mousemove --window "$win" $(($3 + $5 / 2)) $(($4 + $6 / 2 + menu)) click 1
    filled_texts() {
        shot "$work/after.png" || return 1
        filled=0
        report=""
        while read -r kind name x y w h; do
            [ "$kind" = label ] || continue
            before=$(ink "$work/before.png" "$x" "$y" "$w" "$h")
            after=$(ink "$work/after.png" "$x" "$y" "$w" "$h")
            if [ "$before" -eq 0 ] && [ "$after" -gt 0 ]; then
                filled=$((filled + 1))
            else
                report="$report  $name: $before dark pixels before the click, $after after
"
            fi
        done <"$points"
        [ "$filled" -eq 9 ]
    }
    if wait_for "${wait_limit:?}" filled_texts; then
        ok "a click on sodium filled the nine texts"
    else
        printf '%s' "$report"
        fail "$filled of 9 texts filled by the click"
    fi

    # The click gave sodium the focus; Right takes it across the gap to Mg (a step in the Tab order
    # would reach K), and typing "zel" to Železo (Fe).
    seen=$(wait_for_focus "$win" "$points" "$menu" Command3 "$work/focus.png") &&
        ok "the click put the focus mark on Na" || fail "after the click the focus mark is on $seen, not on Na (Command3)"
    xdotool windowactivate --sync "$win" key Right
    seen=$(wait_for_focus "$win" "$points" "$menu" Command9 "$work/focus.png") &&
        ok "Right moved the focus mark from Na to Mg" || fail "after Right the focus mark is on $seen, not on Mg (Command9)"
    xdotool windowactivate --sync "$win" key z e l
    seen=$(wait_for_focus "$win" "$points" "$menu" Command19 "$work/focus.png") &&
        ok "typing zel moved the focus mark to Fe" || fail "after typing zel the focus mark is on $seen, not on Fe (Command19)"
    changed=$(changed_labels "$work/after.png" "$work/focus.png" "$points" "$menu")
    [ -z "$changed" ] && ok "the moves selected nothing: the nine texts still show sodium" ||
        fail "the moves changed $changed"

    # Ctrl+O opens the About window; pressed again with Ctrl+A after it, it must not open a second one.
    # Each key's window is waited for until it has the focus (open_window); then the windows are counted.
    about_win=$(open_window "$win" ctrl+o '^O programu$')
    author_win=$(open_window "$win" "ctrl+o ctrl+a" '^Autor$')
    if [ -n "$about_win" ] && [ -n "$author_win" ]; then
        about=$(count_windows --onlyvisible --name '^O programu$')
        author=$(count_windows --onlyvisible --name '^Autor$')
        [ "$about" -eq 1 ] && [ "$author" -eq 1 ] && ok "Ctrl+O and Ctrl+A: one About and one Author window" ||
            fail "About windows: $about, Author windows: $author"
    else
        fail "Ctrl+O and Ctrl+A: About window '${about_win}', Author window '${author_win}' (opened and focused)"
    fi

    xdotool windowactivate --sync "$win" key ctrl+k
    ended() { [ -s "$work/status" ]; }
    if wait_for "${wait_limit:?}" ended; then
        status=$(cat "$work/status")
        [ "$status" -eq 0 ] && ok "Ctrl+K ended the program with status 0" || fail "Ctrl+K: status $status"
    else
        fail "Ctrl+K did not end the program"
    fi
}
