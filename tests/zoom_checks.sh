# The zoom of the real program against Qt's own display scale, shared by the native run and the Windows
# leg under Wine. Sourced after checks.sh, xwindows.sh and xsession.sh, with a session started on a
# screen of 1800 x 1200.
#
# check_zoom POINTS DIFFERENCE PICTURES: zoomed to 200 % with Ctrl+wheel over a button and Ctrl+plus,
# with sodium selected, the window must look as the program started at 100 % under QT_SCALE_FACTOR=2
# after the same click. DIFFERENCE (image_difference) counts the pixels that have no match within one
# pixel's reach in the other picture; three faults made on purpose in the zoomed picture (a lost text,
# a control moved by one design pixel, the window at 100 % enlarged as a bitmap, so that its text is
# an enlarged bitmap) must each count more than the tolerance, and the real zoom no more than it. The
# zoomed window must stay fixed, the next step, which would not fit on the screen, must not be taken,
# and Ctrl+0 must give back the picture of 100 % pixel for pixel. POINTS: the output of window_points;
# PICTURES: where the pictures go. The caller defines start_program [VARIABLE=VALUE...], which starts
# the program in the background with those variables set, and may set zoom_window_place.

# Unmatched pixels that the zoom may leave against the display scale. Measured on Linux: 0 for the
# zoom; 402 for the lost text, 544 for the moved control, 26765 for the enlarged bitmap. Under Wine:
# 0; 305, 508 and 35981.
zoom_tolerance=60

check_zoom() {
    points=$1
    difference=$2
    pictures=$3
    tolerance=$zoom_tolerance
    na=$(grep '^button Command3 ' "$points")
    label1=$(grep '^label Label1 ' "$points")

    size() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}'; }
    # start [VARIABLE=VALUE...]: starts the program (the caller's start_program) and finds its window.
    start() {
        start_program "$@"
        win=$(find_window --onlyvisible --name '^Lumivar$')
        [ -n "$win" ] || { fail "no window titled Lumivar"; return 1; }
        activate "$win" || fail "the window could not be activated"
    }
    # stop: Ctrl+K ends the program; its window must go.
    stop() {
        activate "$win" && xdotool key ctrl+k
        gone() { [ "$(count_windows --onlyvisible --name '^Lumivar$')" -eq 0 ]; }
        wait_for "${wait_limit:?}" gone || fail "Ctrl+K did not end the program"
    }
    # click_element FACTOR MENU: clicks sodium, its place in the design times FACTOR, below a menu bar.
    click_element() {
        # shellcheck disable=SC2086
        set -- $na "$1" "$2"
        xdotool mousemove --window "$win" $((($3 + $5 / 2) * $8)) $((($4 + $6 / 2) * $8 + $9)) click 1
        xdotool mousemove 5 5
    }
    # sodium_shown IMAGE FACTOR MENU: whether Label1 shows dark pixels (its text) in the picture.
    sodium_shown() {
        # shellcheck disable=SC2086
        set -- $label1 "$1" "$2" "$3"
        ink=$(convert "$7" -crop "$(($5 * $8 - 8))x$(($6 * $8 - 8))+$(($3 * $8 + 4))+$(($4 * $8 + 4 + $9))" +repage \
            -fill black +opaque white -format '%[fx:int(w*h*(1-mean))]' info:)
        [ "$ink" -gt 0 ]
    }
    # unmatched A B [MARKED]: the count of image_difference; pictures of different sizes count as all.
    unmatched() {
        result=$("$difference" "$1" "$2" 64 "${3:-$pictures/marked.png}")
        case $result in
            unmatched*) echo "$result" | awk '{print $2}' ;;
            *) echo "$1 and $2: $result" >&2 && echo 999999999 ;;
        esac
    }

    # The reference: Qt's own display scale of 2.
    start QT_SCALE_FACTOR=2 || return 1
    reference_size=$(size "$win")
    reference_menu=$((${reference_size#*x} - 1050))
    click_element 2 "$reference_menu"
    # shellcheck disable=SC2016
    wait_for "${wait_limit:?}" eval 'settled_shot "$win" "$pictures/scaled.png" && sodium_shown "$pictures/scaled.png" 2 "$reference_menu"' ||
        fail "under QT_SCALE_FACTOR=2 the click on Na showed nothing"
    stop

    # The zoom: sodium selected at 100 %, then one Ctrl+wheel step over a button and three Ctrl+plus.
    start || return 1
    plain_size=$(size "$win")
    plain_menu=$((${plain_size#*x} - 525))
    settled_shot "$win" "$pictures/start.png" || fail "the window's picture did not settle"
    click_element 1 "$plain_menu"
    # shellcheck disable=SC2016
    wait_for "${wait_limit:?}" eval 'settled_shot "$win" "$pictures/plain.png" && sodium_shown "$pictures/plain.png" 1 "$plain_menu"' ||
        fail "at 100 % the click on Na showed nothing"
    # Where the caller names a place (zoom_window_place="X Y"), the window goes there before it grows.
    if [ -n "${zoom_window_place:-}" ]; then
        # shellcheck disable=SC2086
        xdotool windowmove "$win" $zoom_window_place
    fi
    # shellcheck disable=SC2086
    set -- $na
    xdotool mousemove --window "$win" $(($3 + 10)) $(($4 + 10 + plain_menu)) keydown ctrl click 4 keyup ctrl
    grown() { [ "$(size "$win")" != "$plain_size" ]; }
    wait_for "${wait_limit:?}" grown && ok "Ctrl+wheel over a button zoomed in to $(size "$win")" || fail "Ctrl+wheel did not zoom"
    xdotool mousemove 5 5
    for step in 150 175 200; do
        before=$(size "$win")
        xdotool key ctrl+plus
        changed() { [ "$(size "$win")" != "$before" ]; }
        wait_for "${wait_limit:?}" changed || fail "Ctrl+plus did not zoom to $step %"
    done
    # The window system may pass through sizes on its way: the last step's is waited for.
    as_scaled() { [ "$(size "$win")" = "$reference_size" ]; }
    wait_for "${wait_limit:?}" as_scaled
    zoomed_size=$(size "$win")
    [ "$zoomed_size" = "$reference_size" ] && ok "at 200 % the window is $zoomed_size, as under QT_SCALE_FACTOR=2" ||
        fail "at 200 % the window is $zoomed_size, under QT_SCALE_FACTOR=2 $reference_size"
    settled_shot "$win" "$pictures/zoomed.png" || fail "the zoomed picture did not settle"
    # Still fixed: asked to resize it, the window manager must leave it as it is.
    xdotool windowsize "$win" 1200 800
    resized() { [ "$(size "$win")" != "$zoomed_size" ]; }
    if wait_for 2 resized; then fail "at 200 % resized to $(size "$win")"; else ok "at 200 % not resizable"; fi

    # 250 % would need 2138 pixels across on a screen of 1800: the step is not taken.
    xdotool key ctrl+plus
    if wait_for 2 resized; then fail "Ctrl+plus grew the window past the screen: $(size "$win")"; else
        ok "250 % does not fit on the screen: the window stays $zoomed_size"
    fi

    # The comparison, and the three faults made on purpose in the zoomed picture.
    real=$(unmatched "$pictures/zoomed.png" "$pictures/scaled.png" "$pictures/zoomed-marked.png")
    # shellcheck disable=SC2086
    set -- $label1
    convert "$pictures/zoomed.png" -fill white \
        -draw "rectangle $(($3 * 2 + 2)),$(($4 * 2 + 2 + reference_menu)) $((($3 + $5) * 2 - 3)),$((($4 + $6) * 2 - 3 + reference_menu))" \
        "$pictures/fault-lost-text.png"
    # shellcheck disable=SC2086
    set -- $na
    convert "$pictures/zoomed.png" \( +clone -crop "$(($5 * 2))x$(($6 * 2))+$(($3 * 2))+$(($4 * 2 + reference_menu))" \) \
        -geometry "+$(($3 * 2 + 2))+$(($4 * 2 + reference_menu))" -composite "$pictures/fault-moved-control.png"
    convert "$pictures/plain.png" -sample 200% "$pictures/fault-bitmap-text.png"
    lost=$(unmatched "$pictures/fault-lost-text.png" "$pictures/scaled.png")
    moved=$(unmatched "$pictures/fault-moved-control.png" "$pictures/scaled.png")
    bitmap=$(unmatched "$pictures/fault-bitmap-text.png" "$pictures/scaled.png")
    echo "unmatched pixels against QT_SCALE_FACTOR=2: zoom $real; faults: lost text $lost, moved control $moved," \
        "text as enlarged bitmap $bitmap; tolerance $tolerance"
    [ "$real" -le "$tolerance" ] && ok "200 % looks as QT_SCALE_FACTOR=2: $real unmatched pixels" ||
        fail "200 % differs from QT_SCALE_FACTOR=2 in $real pixels (tolerance $tolerance)"
    for fault in "lost text:$lost" "moved control:$moved" "text as enlarged bitmap:$bitmap"; do
        [ "${fault#*:}" -gt "$tolerance" ] && ok "the comparison sees a ${fault%:*} (${fault#*:} pixels)" ||
            fail "a ${fault%:*} stays within the tolerance (${fault#*:} pixels)"
    done

    # Ctrl+0: the window of the start again, pixel for pixel, the selection kept.
    xdotool key ctrl+0
    back() { [ "$(size "$win")" = "$plain_size" ]; }
    wait_for "${wait_limit:?}" back || fail "Ctrl+0 left the window at $(size "$win")"
    settled_shot "$win" "$pictures/reset.png" || fail "the picture after Ctrl+0 did not settle"
    diff=$(compare -metric AE "$pictures/plain.png" "$pictures/reset.png" null: 2>&1)
    [ "$diff" = 0 ] && ok "after Ctrl+0 the window is as before the zoom" || fail "after Ctrl+0 $diff pixels differ"
    stop
}
