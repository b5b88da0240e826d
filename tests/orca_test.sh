#!/bin/sh
# A blind user's run, heard through the real screen reader: Debian's Orca drives the real program on a
# private X session, speaking Czech through speech-dispatcher and espeak-ng into a silent sound device.
# What Orca says after each key, the "SPEECH OUTPUT" lines of its debug log, is checked: moving over
# the table, selecting an element, Orca's "where am I", the menu, the About and Author windows and back.
# Orca 43 (Debian 12) and Orca 48 (Debian 13) word a few things differently: where they do, the test
# accepts each one's wording and says which it heard.
# Usage: orca_test.sh path/to/lumivar path/to/descriptions.txt QT_VERSION (the program's, such as 6.4.2)
# shellcheck source-path=SCRIPTDIR
set -u
. "$(dirname "$0")/xwindows.sh"
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/checks.sh"
usage="usage: orca_test.sh path/to/lumivar path/to/descriptions.txt QT_VERSION"
bin=${1:?$usage}
descriptions=${2:?$usage}
qt_version=${3:?$usage}
trap 'end_session' EXIT
trap 'exit 130' INT TERM HUP
unset QT_QPA_PLATFORM QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE AT_SPI_BUS_ADDRESS
# The window manager gives new windows no focus by itself: a window the program shows must ask for it.
start_session 1280x1024 no-focus-new

# Everything the screen reader and its speech use lives in the session's folder: a home with a silent
# sound device as ALSA's default, speech-dispatcher's settings, the runtime folder of the buses' and
# speech-dispatcher's sockets. The machine's own settings and services are neither read nor touched.
export HOME="$LUMIVAR_SESSION_HOME/home" XDG_RUNTIME_DIR="$LUMIVAR_SESSION_HOME/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$LUMIVAR_SESSION_HOME/locales"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default {\n    type null\n}\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
DefaultModule espeak-ng
DefaultLanguage "cs"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
EOF
# Orca's settings are its defaults but one: its command that says the last notification again is bound
# to Orca+N (Orca binds it to no key), so that the test reads Orca's notification history as a user
# does. Orca 43 and 48 name the command differently; each skips the name it does not know. The mask
# 365 is the modifiers Orca compares (Shift, Control, Alt, Meta2, Meta3, Orca), 256 is Orca's own.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{"general": {}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "keybindings": {
     "repeatLastNotificationMessageHandler": [["n", "365", "256", "1"]],
     "present_last_notification": [["n", "365", "256", "1"]]}}}}
EOF
# A Czech user's locale, made into the session's folder: Orca's own messages would be Czech with
# LANGUAGE=cs alone, but role names come from AT-SPI's catalogue through the C library, which since
# Debian 13 (glibc 2.39 and later) ignores LANGUAGE under the C.UTF-8 locale as under C: Orca 48 said
# "Lumivar frame" there.
unset LANGUAGE LC_ALL LC_MESSAGES
localedef -i cs_CZ -f UTF-8 "$LUMIVAR_SESSION_HOME/locales/cs_CZ.UTF-8" ||
    { fail "no Czech locale (localedef, from the package locales)"; exit 1; }
export LOCPATH="$LUMIVAR_SESSION_HOME/locales" LANG=cs_CZ.UTF-8
# A session bus for the screen reader and the program; the accessibility bus starts on it on demand.
DBUS_SESSION_BUS_ADDRESS=$(marked dbus-daemon --session --fork --print-address=1) ||
    { fail "no session bus"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS

# Orca refuses to start beside another Orca of the same user anywhere on the machine, whatever its
# session: say so rather than wait for speech that cannot come.
if others=$(pgrep -u "$(id -u)" -x orca); then
    fail "another Orca runs for this user (pid $(echo "$others" | tr '\n' ' ')); this test needs to start its own"
    exit 1
fi

# Orca buffers its debug log in a file but writes each line at once to a terminal: `script` gives it
# one and copies every line into the log as it comes.
log="$LUMIVAR_SESSION_HOME/orca.log"
marked script -qfec "orca --debug --debug-file=/dev/stdout" "$log" </dev/null >/dev/null 2>&1 &

# numbered KIND FROM [TO]: what Orca put out of KIND ("SPEECH OUTPUT" or "BRAILLE LINE") in the log's
# lines FROM to TO (default: to its end), one a line, each after its line number and a tab.
numbered() {
    { tr -d '\r' <"$log"; } 2>/dev/null | awk -v from="$2" -v to="${3:-0}" \
        'NR >= from && (to == 0 || NR <= to) { print NR "\t" $0 }' |
        sed -n -e "s/^\([0-9]*\)\t.* - $1: *'\(.*\)' *\[\{0,1\}{.*}\]\{0,1\}\$/\1\t\2/p" -e t \
            -e "s/^\([0-9]*\)\t.* - $1: *'\(.*\)'\$/\1\t\2/p"
}
# utterances_from FROM [TO]: what Orca said in those lines, one utterance a line.
utterances_from() { numbered "SPEECH OUTPUT" "$@" | cut -f2-; }
log_end() { echo $(($({ tr -d '\r' <"$log"; } 2>/dev/null | wc -l) + 1)); }

# press KEYS...: marks where the log stands, then presses the keys on the focused window.
press() {
    mark=$(log_end)
    pressed="$*"
    xdotool key "$@"
}

# stop MESSAGE: fails the test at once with what Orca said since the last press and the end of its log:
# a step not heard leaves the later steps nothing to go on.
stop() {
    fail "$1; since $pressed Orca said:
$(utterances_from "$mark" | sed 's/^/    /' | cut -c1-240)
the end of Orca's log:
$(tr -d '\r' <"$log" | tail -n 25 | sed 's/^/    orca: /' | cut -c1-240)"
    echo "orca: stopped at the first thing not heard"
    exit 1
}

# first_line KIND PATTERN: the number of the first line since the last press where Orca put out
# something of KIND that matches the extended regular expression PATTERN; fails if there is none.
first_line() {
    numbered "$1" "$mark" |
        PATTERN=$2 awk -F '\t' '$2 ~ ENVIRON["PATTERN"] { print $1; found = 1; exit } END { exit !found }'
}

# heard PATTERN...: waits, up to 30 s each, until Orca has said, since the last press, something that
# matches each extended regular expression; the first one not heard stops the test. What was heard
# first also closes the checks that not_heard left open.
heard() {
    for pattern in "$@"; do
        if wait_for 30 first_line "SPEECH OUTPUT" "$pattern" >/dev/null; then
            line=$(first_line "SPEECH OUTPUT" "$pattern")
            ok "after $pressed Orca said: $(utterances_from "$line" "$line" | cut -c1-160)"
            [ "$pattern" = "$1" ] && close_unheard "$line"
        else
            stop "after $pressed Orca did not say /$pattern/"
        fi
    done
}

# brailled PATTERN: waits, up to 30 s, until Orca has shown on its braille line, since the last press,
# something that matches PATTERN (Orca logs the line it would show; no display is needed for that).
brailled() {
    if wait_for 30 first_line "BRAILLE LINE" "$1" >/dev/null; then
        line=$(first_line "BRAILLE LINE" "$1")
        ok "after $pressed Orca's braille line showed: $(numbered "BRAILLE LINE" "$line" "$line" | cut -f2- | cut -c1-160)"
    else
        stop "after $pressed Orca's braille line did not show /$1/; it showed:
$(numbered "BRAILLE LINE" "$mark" | cut -f2- | sed 's/^/    /' | cut -c1-240)"
    fi
}

# not_heard PATTERN: that Orca says nothing matching PATTERN after the last press. Speech can come late,
# so the check waits for a known later utterance: the first one that the next heard waits for. Whatever
# Orca had still to say about this press comes before that.
unheard=""
not_heard() {
    unheard="$unheard$mark	$pressed	$1
"
}
# close_unheard LINE: checks the open not_heard patterns against what was said up to LINE.
close_unheard() {
    while IFS='	' read -r from keys pattern; do
        [ -n "$from" ] || continue
        said=$(utterances_from "$from" "$(($1 - 1))" | grep -E -- "$pattern" | head -n 1)
        if [ -n "$said" ]; then
            fail "after $keys Orca said /$pattern/: $(echo "$said" | cut -c1-200)"
        else
            ok "after $keys Orca did not say /$pattern/ (up to its next answer)"
        fi
    done <<EOF
$unheard
EOF
    unheard=""
}

# Where Orca 48 (Debian 13) says more than Orca 43 (Debian 12), or says it in two utterances, each
# release's wording: Orca 48 reads the focused button's description again when it changes (its
# element shown), and in "where am I" says the button and its description apart. Flat review's "line
# up" is the keypad's 7: Orca 43 takes it as KP_7 (KP_Home reaches the program too, as Home), Orca 48
# only as KP_Home, the key without Num Lock. The release is read from Orca's files, with the Python
# that runs Orca: a second orca process, even for --version, may replace the running one.
orca_python=$(sed -n '1s/^#! *//p' "$(command -v orca)")
orca_version=$($orca_python -c 'from orca import orca_platform; print(orca_platform.version)' 2>/dev/null)
orca_release=${orca_version%%.*}
if [ "${orca_release:-0}" -ge 46 ]; then
    shown_again='^Kovy\. Zobrazený prvek'
    where_am_i='^Železo, Fe tlačítko\.?$'
    where_am_i_then='^Kovy\. Zobrazený prvek'
    line_up=KP_Home
else
    shown_again=''
    where_am_i='^Železo, Fe tlačítko Kovy\. Zobrazený prvek'
    where_am_i_then=''
    line_up=KP_7
fi
echo "orca: Orca ${orca_version:-of unknown version}; the test takes the wording of Orca $([ "${orca_release:-0}" -ge 46 ] && echo 48 || echo 43)"

mark=1
pressed="starting Orca"
heard 'Čtečka obrazovky zapnuta'

# Started, and brought to the front as a user does it: the focus is on H.
env "$MARK" "$bin" >"$LUMIVAR_SESSION_HOME/program.log" 2>&1 &
program=$!
win=$(find_window --pid "$program" --name '^Lumivar$') || { fail "no window titled Lumivar"; exit 1; }
mark=$(log_end)
pressed="starting Lumivar"
activate "$win"
heard '^Lumivar rám' '^Vodík, H tlačítko'

# Moving the focus says name, symbol and category, and nothing of the panel.
press Tab
heard '^Lithium, Li tlačítko' '^Alkalické kovy'
press Tab
heard '^Sodík, Na tlačítko'
press Right
heard '^Hořčík, Mg tlačítko' '^Kovy alkalických zemin'
press z e l
heard '^Železo, Fe tlačítko' '^Kovy\.?$'
not_heard 'protonové číslo|Zobrazený'

# Space selects iron: the panel is read at once, in its order, with the description's beginning; the
# focus stays where it was.
iron=$(grep '^026|' "$descriptions" | cut -d'|' -f2 | cut -d' ' -f1-6)
press space
[ -z "$shown_again" ] || heard "$shown_again"
heard "Železo, Fe; latinský název Ferrum; protonové číslo 26; oxidační číslo [^;]+; teplota tání 1535; teplota varu 2750; rok objevu bez údaje\. $iron"
# A braille display shows the announcement's text (Orca's log records the line it would show).
brailled '^Železo, Fe; latinský název Ferrum; protonové číslo 26;'

# Orca's notification history holds the text, never an empty entry. Built with Qt 6.8 or later the
# program announces through Qt's own announcement, which Orca presents and does not keep: then
# there is no entry at all.
press Insert+n
case $qt_version in
    6.[0-7].*) heard '^Železo, Fe; latinský název Ferrum; protonové číslo 26;' ;;
    *) heard '^Žádné upozornění' ;;
esac
press space
heard 'Železo, Fe; latinský název Ferrum; protonové číslo 26;'
not_heard 'tlačítko'

# "Where am I" names the button and says that its element is the one shown.
press KP_Enter
heard "$where_am_i"
[ -z "$where_am_i_then" ] || heard "$where_am_i_then"

# Flat review reads each caption once with its value: up from iron's row to the row of Z.
press "$line_up" "$line_up" "$line_up"
heard '(^| )Z 26( |$)' '(^| )Oxidační číslo 2, 3, 4, 3( |$)'
not_heard 'Z Z|Oxidační číslo Oxidační'
press KP_Subtract
heard 'plošný náhled'

# The next element is only passed over: its category alone, no panel, no mark of being shown.
press Right
heard '^Kobalt, Co tlačítko' '^Kovy\.?$'
not_heard 'protonové číslo|Zobrazený'

# The About and Author windows take the keyboard and are read; Escape returns to the element.
press ctrl+o
heard '^O programu' 'Druhá verze programu'
press Escape
heard '^Kobalt, Co tlačítko'
press ctrl+a
heard '^Autor' 'Krastovic, 1998, e-mail: krastovic@example.org, http://www.example.org/lumivar'
press Escape
heard '^Kobalt, Co tlačítko'

# The menu, opened with the mouse, reads each entry by its caption: "Konec" without the blank space
# that is drawn after it. Escape closes the drop-down, a second Escape leaves the menu bar and gives
# the element back the keyboard.
mark=$(log_end)
pressed="a click on the menu bar"
xdotool mousemove --window "$win" 20 8 click 1
heard 'Lumivar'
press Down Down Down
heard '^Konec\.?( |$)'
not_heard 'Konec  '
press Escape
heard '^Lumivar'
press Escape
heard '^Kobalt, Co tlačítko'

# Ctrl+K ends the program from the About window as from the main window.
press ctrl+o
heard 'Druhá verze programu'
press ctrl+k
ended() { ! kill -0 "$program" 2>/dev/null; }
wait_for 20 ended && ok "Ctrl+K ended the program" || fail "Ctrl+K did not end the program"

[ "$failures" -eq 0 ] && echo "orca: all checks passed" || echo "orca: $failures checks failed"
exit "$failures"
