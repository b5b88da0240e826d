#!/bin/sh
# A blind user's run, heard through the real screen reader: Debian's Orca drives the real program on a
# private X session, speaking Czech through speech-dispatcher and espeak-ng into a silent sound device.
# What Orca says after each key, the "SPEECH OUTPUT" lines of its debug log, is checked: moving over
# the table, selecting an element, Orca's "where am I", the menu, the About and Author windows and back.
# Usage: orca_test.sh path/to/lumivar path/to/descriptions.txt
set -u
. "$(dirname "$0")/xwindows.sh"
. "$(dirname "$0")/xsession.sh"
. "$(dirname "$0")/checks.sh"
bin=${1:?usage: orca_test.sh path/to/lumivar path/to/descriptions.txt}
descriptions=${2:?usage: orca_test.sh path/to/lumivar path/to/descriptions.txt}
trap 'end_session' EXIT
trap 'exit 130' INT TERM HUP
unset QT_QPA_PLATFORM QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE AT_SPI_BUS_ADDRESS
# The window manager gives new windows no focus by itself: a window the program shows must ask for it.
start_session 1280x1024 no-focus-new

# Everything the screen reader and its speech use lives in the session's folder: a home with a silent
# sound device as ALSA's default, speech-dispatcher's settings, the runtime folder of the buses' and
# speech-dispatcher's sockets. The machine's own settings and services are neither read nor touched.
export HOME="$LUMIVAR_SESSION_HOME/home" XDG_RUNTIME_DIR="$LUMIVAR_SESSION_HOME/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default {\n    type null\n}\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
DefaultModule espeak-ng
DefaultLanguage "cs"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
EOF
export LANG=C.UTF-8 LANGUAGE=cs
# A session bus for the screen reader and the program; the accessibility bus starts on it on demand.
DBUS_SESSION_BUS_ADDRESS=$(marked dbus-daemon --session --fork --print-address=1) ||
    { fail "no session bus"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS

# Orca refuses to start beside another Orca of the same user anywhere on the machine, whatever its
# session: say so rather than wait for speech that cannot come.
if others=$(pgrep -u "$(id -u)" -x orca); then
    fail "another Orca runs for this user (pid $(echo $others)); this test needs to start its own"
    exit 1
fi

# Orca buffers its debug log in a file but writes each line at once to a terminal: `script` gives it
# one and copies every line into the log as it comes.
log="$LUMIVAR_SESSION_HOME/orca.log"
marked script -qfec "orca --debug --debug-file=/dev/stdout" "$log" </dev/null >/dev/null 2>&1 &

# The utterances in the log from line $1 on, one a line.
utterances_from() {
    tail -n "+$1" "$log" 2>/dev/null | tr -d '\r' |
        sed -n -e "s/^.* - SPEECH OUTPUT: '\(.*\)' *\[\{0,1\}{.*}\]\{0,1\}\$/\1/p" -e t \
            -e "s/^.* - SPEECH OUTPUT: '\(.*\)'\$/\1/p"
}
log_end() { echo $(($(tr -d '\r' <"$log" 2>/dev/null | wc -l) + 1)); }

# press KEYS...: marks where the log stands, then presses the keys on the focused window.
press() {
    mark=$(log_end)
    pressed="$*"
    xdotool key "$@"
}

# heard PATTERN...: waits, up to 30 s, until Orca has said, since the last press, something that
# matches each extended regular expression; a failure names what was not heard and what was.
heard() {
    for pattern in "$@"; do
        said() { utterances_from "$mark" | grep -Eq -- "$pattern"; }
        if wait_for 30 said; then
            ok "after $pressed Orca said: $(utterances_from "$mark" | grep -E -- "$pattern" | head -n 1 | cut -c1-160)"
        else
            fail "after $pressed Orca did not say /$pattern/; it said:
$(utterances_from "$mark" | sed 's/^/    /' | cut -c1-240)"
            return 1
        fi
    done
}

# not_heard PATTERN: checks what was said since the last press (call it after heard has waited).
not_heard() {
    if utterances_from "$mark" | grep -Eq -- "$1"; then
        fail "after $pressed Orca said /$1/: $(utterances_from "$mark" | grep -E -- "$1" | head -n 1 | cut -c1-200)"
    else
        ok "after $pressed Orca did not say /$1/"
    fi
}

mark=1
pressed="starting Orca"
heard 'Čtečka obrazovky zapnuta' || { tail -n 20 "$log" | sed 's/^/    orca: /'; exit 1; }

# Started, and brought to the front as a user does it: the focus is on H.
env "$MARK" "$bin" >"$LUMIVAR_SESSION_HOME/program.log" 2>&1 &
program=$!
win=$(find_window --pid "$program" --name '^Lumivar$') || { fail "no window titled Lumivar"; exit 1; }
mark=$(log_end)
pressed="starting Lumivar"
activate "$win"
heard '^Lumivar rám' '^Vodík, H tlačítko' || exit 1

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
heard "Železo, Fe; latinský název Ferrum; protonové číslo 26; oxidační číslo [^;]+; teplota tání 1535; teplota varu 2750; rok objevu bez údaje\. $iron"
press space
heard 'Železo, Fe; latinský název Ferrum; protonové číslo 26;'
not_heard 'tlačítko'

# "Where am I" names the button and says that its element is the one shown.
press KP_Enter
heard '^Železo, Fe tlačítko Kovy\. Zobrazený prvek'

# Flat review reads each caption once with its value: up from iron's row to the row of Z.
press KP_7 KP_7 KP_7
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
