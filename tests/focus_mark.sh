# Which element button has the keyboard focus, seen from outside: the focused button shows the dotted
# focus mark three pixels inside its edge, where an unfocused button shows only its face colour.
# Sourced, not run; needs ImageMagick's import and convert.

# focused_buttons IMAGE POINTS MENU: the names of the buttons that show the focus mark in IMAGE, a shot
# of the main window whose client area begins MENU pixels below its top; POINTS is what
# tests/window_points prints (each button's place and face colour).
focused_buttons() {
    # Only the lines where marks can lie are read: one strip of the shot for each row of buttons.
    rows=$(awk -v menu="$3" '$1 == "button" { print $4 + 3 + menu }' "$2" | sort -nu | tr '\n' ' ')
    strips=""
    for y in $rows; do strips="$strips ( -clone 0 -crop 4000x1+0+$y +repage )"; done
    # shellcheck disable=SC2086
    convert "$1" $strips -delete 0 -append -depth 8 txt:- | awk -v menu="$3" -v rows="$rows" '
        BEGIN { split(rows, row, " ") }
        FNR == NR {
            if ($1 == "button") {
                face[$2] = $7
                for (x = $3 + 3; x <= $3 + $5 - 4; x++)
                    owner[x "," ($4 + 3 + menu)] = $2
            }
            next
        }
        /^[0-9]/ {
            split($1, xy, /[,:]/)
            at = xy[1] "," row[xy[2] + 1]
            if ((at in owner) && toupper(substr($3, 2, 6)) != face[owner[at]])
                dots[owner[at]]++
        }
        # The mark is dotted: every other pixel of its line.
        END { for (name in dots) if (dots[name] >= 5) print name }' "$2" - | sort | tr '\n' ' ' | sed 's/ $//'
}

# wait_for_focus WINDOW POINTS MENU EXPECTED SHOT: polls, for up to wait_limit, until the focus mark shows on
# the button named EXPECTED and on no other, shooting WINDOW into the file SHOT. Prints what it saw
# last; fails if that never came.
wait_for_focus() {
    deadline=$(($(date +%s) + ${wait_limit:?}))
    while :; do
        seen=""
        import -window "$1" "$5" 2>/dev/null && seen=$(focused_buttons "$5" "$2" "$3")
        [ "$seen" = "$4" ] && { echo "$seen"; return 0; }
        [ "$(date +%s)" -ge "$deadline" ] && break
        sleep 0.2
    done
    echo "${seen:-no button}"
    return 1
}

# changed_labels BEFORE AFTER POINTS MENU: the names of the selection labels whose pixels differ between
# the two shots: a move of the focus selects nothing, so it changes none.
changed_labels() {
    while read -r kind name x y w h; do
        [ "$kind" = label ] || continue
        region="${w}x${h}+${x}+$((y + $4))"
        differ=$(compare -metric AE "$1[$region]" "$2[$region]" null: 2>&1)
        [ "$differ" = 0 ] || printf '%s ' "$name"
    done <"$3"
}
