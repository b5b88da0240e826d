#!/bin/sh
# Prepares the private Wine prefix of the Windows tests (once; kept while it is complete): Liberation
# Sans and Serif stand in for Arial and Times New Roman, and Wine's crash dialog is off, so that a
# crash ends a test at once instead of waiting for a click until the time-out. The user's folders
# (Documents, Desktop, ...) are folders of the prefix rather than Wine's links to the real home, so
# that nothing a Windows test runs can write outside its own copy of the prefix.
# Usage: prefix.sh PREFIX
. "$(dirname "$0")/prologue.sh"
prefix=${1:?usage: prefix.sh PREFIX}
# home_links: the prefix's links that lead into the home of whoever runs the tests.
home_links() {
    find "$prefix/drive_c/users" -mindepth 2 -maxdepth 2 -type l 2>/dev/null
}
[ -f "$prefix/.lumivar-ready" ] && [ -z "$(home_links)" ] && { echo "prefix ready: $prefix"; exit 0; }
export WINEPREFIX="$prefix"
wine_temp "$work"
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
# wineboot's output is read after it ends, so that its status is its own and not a filter's.
wineboot_status=0
marked wineboot --init >"$work/wineboot.log" 2>&1 || wineboot_status=$?
filter_wine_noise <"$work/wineboot.log" || true
if [ "$wineboot_status" -ne 0 ]; then
    echo "FAIL: wineboot --init ended with status $wineboot_status"
    exit 1
fi
set -e
for font in "Arial|Liberation Sans" "Times New Roman|Liberation Serif"; do
    marked wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%|*}" /d "${font#*|}" /f
done
marked wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
marked wineserver -w
home_links | while IFS= read -r link; do
    rm "$link"
    mkdir "$link"
done
[ -z "$(home_links)" ]
touch "$prefix/.lumivar-ready"
echo "prefix ready: $prefix ($(du -sh "$prefix" | cut -f1))"
