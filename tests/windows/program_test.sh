#!/bin/sh
# The real Windows program from the portable ZIP, under Wine on Xvfb with a window manager, with no DLL
# but its own and the system's: one window "Lumivar" of client 855 x 525 below its menu bar, not
# resizable; every element button's face in its category colour; a click on an element fills the nine
# texts; an arrow and typing move the keyboard focus; Ctrl+O and Ctrl+A open one About and one Author
# window each; Ctrl+K ends it with status 0.
# It is started with Qt options that would hide its window (no platform) or mirror it: the command line
# is ignored on Windows too.
# Usage: program_test.sh PACKAGE.zip WINDOW_POINTS   (WINDOW_POINTS: the helper that prints the design's
# button and label places); LUMIVAR_WINEPREFIX: the prepared prefix.
set -u
here=$(dirname "$0")
. "$here/../xwindows.sh"
. "$here/../xsession.sh"
. "$here/wine.sh"
. "$here/../focus_mark.sh"
zip=${1:?usage: program_test.sh PACKAGE.zip WINDOW_POINTS}
points=${2:?usage: program_test.sh PACKAGE.zip WINDOW_POINTS}
work=$(mktemp -d)
. "$here/../checks.sh"
trap 'end_wine; end_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

unzip -q "$zip" -d "$work/unpacked" || { echo "FAIL: cannot unpack $zip"; exit 1; }
exe=$(find "$work/unpacked" -name lumivar.exe)
[ -n "$exe" ] || { echo "FAIL: no lumivar.exe in $zip"; exit 1; }
use_prefix_copy "${LUMIVAR_WINEPREFIX:?}" "$work" || exit 1
unset WINEPATH
"$points" >"$work/points" || { echo "FAIL: $points"; exit 1; }
start_session 1280x1024

# The program's exit status goes to a file when it ends.
(cd "$(dirname "$exe")" && marked wine ./lumivar.exe -platform offscreen -reverse -style fusion >"$work/log" 2>&1
    echo $? >"$work/status") &
win=$(find_window --onlyvisible --name '^Lumivar$')
if [ -z "$win" ]; then
    filter_wine_noise <"$work/log"
    echo "FAIL: no window titled Lumivar"
    exit 1
fi
sleep 1
count=$(count_windows --onlyvisible --name '^Lumivar$')
[ "$count" -eq 1 ] && ok "one window titled Lumivar" || fail "$count windows titled Lumivar"

size() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}'; }
geometry=$(size "$win")
width=${geometry%x*}
height=${geometry#*x}
menu=$((height - 525))
[ "$width" -eq 855 ] && [ "$menu" -gt 10 ] && [ "$menu" -lt 40 ] &&
    ok "window $geometry: client 855 x 525 below a menu bar of $menu px" || fail "window is $geometry"
xdotool windowsize "$win" 1100 800
sleep 1
after=$(size "$win")
[ "$after" = "$geometry" ] && ok "not resizable" || fail "resized to $after"

shot() {
    xdotool windowactivate --sync "$win" >/dev/null 2>&1
    sleep 0.5
    import -window "$win" "$1"
}
# pixel IMAGE X Y: the colour at a client point as RRGGBB.
pixel() {
    convert "$1" -format '%[hex:u.p{'"$2,$(($3 + menu))"'}]' info: | cut -c1-6
}
# ink IMAGE X Y W H: how many pixels inside the rectangle (less a 2 px margin) are not white.
ink() {
    convert "$1" -crop "$(($4 - 4))x$(($5 - 4))+$(($2 + 2))+$(($3 + 2 + menu))" +repage -fill black +opaque white \
        -format '%[fx:int(w*h*(1-mean))]' info:
}

shot "$work/before.png"
wrong=0
while read -r kind name x y w h colour; do
    [ "$kind" = button ] || continue
    # Inside the raised edge, away from the centred caption.
    got=$(pixel "$work/before.png" $((x + 4)) $((y + 4)))
    [ "$got" = "$colour" ] || { wrong=$((wrong + 1)); echo "  $name: face $got, wanted $colour"; }
done <"$work/points"
buttons=$(grep -c '^button ' "$work/points")
[ "$wrong" -eq 0 ] && ok "all $buttons element buttons have their category's face colour" ||
    fail "$wrong of $buttons buttons have a wrong face colour"

# Sodium, and the nine texts: empty before, filled after.
set -- $(grep '^button Command3 ' "$work/points")
xdotool mousemove --window "$win" $(($3 + $5 / 2)) $(($4 + $6 / 2 + menu)) click 1
sleep 1
shot "$work/after.png"
filled=0
while read -r kind name x y w h; do
    [ "$kind" = label ] || continue
    before=$(ink "$work/before.png" "$x" "$y" "$w" "$h")
    after=$(ink "$work/after.png" "$x" "$y" "$w" "$h")
    if [ "$before" -eq 0 ] && [ "$after" -gt 0 ]; then
        filled=$((filled + 1))
    else
        echo "  $name: $before dark pixels before the click, $after after"
    fi
done <"$work/points"
[ "$filled" -eq 9 ] && ok "a click on sodium filled the nine texts" || fail "$filled of 9 texts filled by the click"

# The click gave sodium the focus; Right takes it across the gap to Mg (a step in the Tab order would
# reach K), and typing "zel" to Železo (Fe).
seen=$(wait_for_focus "$win" "$work/points" "$menu" Command3 "$work/focus.png") &&
    ok "the click put the focus mark on Na" || fail "after the click the focus mark is on $seen, not on Na (Command3)"
xdotool windowactivate --sync "$win" key Right
seen=$(wait_for_focus "$win" "$work/points" "$menu" Command9 "$work/focus.png") &&
    ok "Right moved the focus mark from Na to Mg" || fail "after Right the focus mark is on $seen, not on Mg (Command9)"
xdotool windowactivate --sync "$win" key z e l
seen=$(wait_for_focus "$win" "$work/points" "$menu" Command19 "$work/focus.png") &&
    ok "typing zel moved the focus mark to Fe" || fail "after typing zel the focus mark is on $seen, not on Fe (Command19)"
changed=$(changed_labels "$work/after.png" "$work/focus.png" "$work/points" "$menu")
[ -z "$changed" ] && ok "the moves selected nothing: the nine texts still show sodium" || fail "the moves changed $changed"

xdotool windowactivate --sync "$win" key ctrl+o
sleep 1
xdotool windowactivate --sync "$win" key ctrl+o ctrl+a
sleep 1
xdotool windowactivate --sync "$win" key ctrl+a
sleep 1.5
about=$(count_windows --onlyvisible --name '^O programu$')
author=$(count_windows --onlyvisible --name '^Autor$')
[ "$about" -eq 1 ] && [ "$author" -eq 1 ] && ok "Ctrl+O and Ctrl+A: one About and one Author window" ||
    fail "About windows: $about, Author windows: $author"

xdotool windowactivate --sync "$win" key ctrl+k
for _ in $(seq 50); do [ -s "$work/status" ] && break; sleep 0.2; done
if [ -s "$work/status" ]; then
    status=$(cat "$work/status")
    [ "$status" -eq 0 ] && ok "Ctrl+K ended the program with status 0" || fail "Ctrl+K: status $status"
else
    fail "Ctrl+K did not end the program"
fi
filter_wine_noise <"$work/log"

[ "$failures" -eq 0 ] && echo "Windows program: all checks passed" || echo "Windows program: $failures checks failed"
exit "$failures"
