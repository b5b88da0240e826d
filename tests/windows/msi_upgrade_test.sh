#!/bin/sh
# Windows Installer upgrades under Wine: an MSI of a later version, whether it differs in the fourth
# part of the version (which Windows Installer does not compare) or in the third, installed over an
# earlier one leaves one Lumivar in Apps & features, of the later version and with the later files; an
# earlier version in the third part is refused over a later one, while one earlier only in the fourth
# part replaces it; the uninstall leaves nothing.
# The packages are made here by the release's own generator from the portable ZIP's files, one per
# version, each with a file that names its version, so that the installed files show which won.
# Usage: msi_upgrade_test.sh PACKAGE.zip PYTHON windows_msi.py ICON; LUMIVAR_WINEPREFIX: the prepared
# prefix.
. "$(dirname "$0")/prologue.sh"
usage="usage: msi_upgrade_test.sh PACKAGE.zip PYTHON windows_msi.py ICON"
zip=${1:?$usage}
python=${2:?$usage}
generator=${3:?$usage}
icon=${4:?$usage}

# The ZIP's files, and a package of them for each version; each build's LICENSE.txt ends with a line
# that names the version (a copy: the others stay hard links to the unpacked files).
unzip -q "$zip" -d "$work/zip" || { echo "FAIL: cannot unpack $zip"; exit 1; }
top=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d)
(cd "$top" && find . -type f | cut -c3- | sort) >"$work/zip-files"
make_package() {
    stage=$work/stage-$1
    cp -al "$top" "$stage"
    rm "$stage/LICENSE.txt"
    { cat "$top/LICENSE.txt"; echo "build $1"; } >"$stage/LICENSE.txt"
    "$python" "$generator" "$stage" "$icon" "$1" "$work/lumivar-$1.msi" >"$work/make-$1.log" 2>&1 || {
        cat "$work/make-$1.log"
        echo "FAIL: making the package of version $1"
        exit 1
    }
}
for version in 2.0.0.0 2.0.0.1 2.0.1.0 2.0.1.1; do make_package "$version"; done

wine_session 1024x768
dir="$WINEPREFIX/drive_c/Program Files/Lumivar"

# apps: the programs that Apps & features lists as Lumivar, one line each (Wine's uninstaller reads
# the same Uninstall keys as Windows' list).
apps() {
    marked wine uninstaller --list 2>/dev/null | tr -d '\r' | grep '|||Lumivar$'
}
# display_versions: the versions of the Apps & features entries named Lumivar.
display_versions() {
    marked wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ {name = ""; version = ""} /DisplayName.*REG_SZ.*Lumivar$/ {name = 1}
             /DisplayVersion.*REG_SZ/ {version = $NF} name && version != "" {print version; name = ""}'
}
installed_build() {
    tail -n 1 "$dir/LICENSE.txt" 2>/dev/null
}
# expect_installed VERSION WHAT: one Lumivar, of VERSION, with VERSION's files and nothing else.
expect_installed() {
    count=$(apps | wc -l)
    [ "$count" -eq 1 ] && ok "$2: one Lumivar in Apps & features" ||
        fail "$2: $count Lumivar entries in Apps & features: $(apps | tr '\n' ' ')"
    versions=$(display_versions | tr '\n' ' ')
    [ "$versions" = "$1 " ] && ok "$2: its version is $1" || fail "$2: Apps & features shows version(s) '$versions', not $1"
    [ "$(installed_build)" = "build $1" ] && ok "$2: the files of $1" ||
        fail "$2: the installed files are of '$(installed_build)', not of $1"
    (cd "$dir" 2>/dev/null && find . -type f | cut -c3- | sort) >"$work/installed-files"
    cmp -s "$work/zip-files" "$work/installed-files" && ok "$2: the ZIP's $(wc -l <"$work/zip-files") files" ||
        fail "$2: installed files differ from the ZIP's: $(diff "$work/zip-files" "$work/installed-files" | tr '\n' ' ')"
}

# step VERSION EXPECTED WHAT: installs VERSION's package over what is there; EXPECTED is then installed.
step() {
    version=$1 expected=$2
    shift 2
    run_msiexec /i "$(windows_path "$work/lumivar-$version.msi")" /qn
    if [ "$version" = "$expected" ]; then
        [ "$status" -eq 0 ] && ok "$* ($version): status 0" || fail "$* ($version): status $status"
    else
        [ "$status" -ne 0 ] && ok "$* ($version): status $status" || fail "$* ($version): installed, status 0"
    fi
    expect_installed "$expected" "$*"
}
step 2.0.0.0 2.0.0.0 the first install
step 2.0.0.1 2.0.0.1 a later fourth part replaces the earlier
step 2.0.1.0 2.0.1.0 a later third part replaces the earlier
step 2.0.0.1 2.0.1.0 an earlier third part is refused
step 2.0.1.1 2.0.1.1 a later fourth part replaces the earlier once more
# Windows Installer compares only the first three parts: 2.0.1.1 lies in the range of versions that
# 2.0.1.0's package removes (up to 2.0.2), so the earlier fourth part is installed over the later one,
# with status 0, rather than refused.
step 2.0.1.0 2.0.1.0 an earlier fourth part replaces the later

run_msiexec /x "$(windows_path "$work/lumivar-2.0.1.0.msi")" /qn
[ "$status" -eq 0 ] && ok "msiexec /x of 2.0.1.0: status 0" || fail "msiexec /x of 2.0.1.0: status $status"
[ -z "$(apps)" ] && ok "no Lumivar left in Apps & features" || fail "left in Apps & features: $(apps | tr '\n' ' ')"
[ ! -e "$dir" ] && ok "Program Files\\Lumivar removed" ||
    fail "left in Program Files\\Lumivar: $(cd "$dir" && find . -mindepth 1 | tr '\n' ' ')"

[ "$failures" -eq 0 ] && echo "MSI upgrades: all checks passed" || echo "MSI upgrades: $failures checks failed"
exit "$failures"
