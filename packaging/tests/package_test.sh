#!/bin/sh
# Makes the Debian package from the finished build, checks its control data and its files, unpacks it
# and starts the unpacked program for a moment: it must still be running (it never ends by itself).
# Usage: package_test.sh CPACK CPackConfig.cmake APP_ID ARCHITECTURE [EMULATOR...]
# (EMULATOR: what runs the unpacked program of a cross build, such as qemu-aarch64-static).
set -u
usage="usage: package_test.sh CPACK CPackConfig.cmake APP_ID ARCHITECTURE [EMULATOR...]"
cpack=${1:?$usage}
config=${2:?$usage}
app_id=${3:?$usage}
arch=${4:?$usage}
shift 4
emulator=$*
work=$(mktemp -d)
pid=""
. "$(dirname "$0")/../../tests/checks.sh"
cleanup() { [ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

if ! "$cpack" -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
set -- "$work"/out/*.deb
if [ "$#" -ne 1 ] || [ ! -f "$1" ]; then
    cat "$work/cpack.log"
    echo "FAIL: expected one .deb, found: $*"
    exit 1
fi
deb=$1
echo "package: $(basename "$deb")"
dpkg-deb -I "$deb"

# Control fields: "is" wants the exact value, "has" an extended regular expression somewhere in it.
while IFS='|' read -r field op expected; do
    value=$(dpkg-deb -f "$deb" "$field")
    case $op in
    is) [ "$value" = "$expected" ] ;;
    has) printf '%s\n' "$value" | grep -Eq -- "$expected" ;;
    *) false ;;
    esac && ok "$field $op $expected" || fail "$field is '$value', wanted $op '$expected'"
done <<EOF
Package|is|lumivar
Version|is|2.0.0.0
Architecture|is|$arch
Section|is|education
Maintainer|has|^Krastovic <[^ ]+@[^ ]+>$
Depends|has|(^|, )libqt6widgets6(t64)?( |,|$)
Depends|has|(^|, )libqt6gui6(t64)?( |,|$)
Depends|has|(^|, )libqt6core6(t64)?( |,|$)
Depends|has|(^|, )libc6( |,|$)
Recommends|has|fonts-liberation2
Description|has|^periodic table .*periodická tabulka
Description|has|Lumivar is a desktop periodic table
Description|has|Lumivar je periodická tabulka
EOF

# Each release names Qt's libraries its own way (Debian 13: libqt6core6t64): whatever the names, every
# dependency must be met on the release the package was built on, by the packages installed here for
# its architecture.
depends=$(dpkg-deb -f "$deb" Depends)
if unmet=$(dpkg-checkbuilddeps -a "$arch" -d "$depends" /dev/null 2>&1); then
    ok "every Depends is met here: $depends"
else
    fail "Depends not met on this release: $unmet"
fi

# Files: the ones a desktop needs, and nothing outside /usr.
dpkg-deb -c "$deb" >"$work/contents"
cat "$work/contents"
awk '{print $6}' "$work/contents" >"$work/paths"
while read -r path mode; do
    line=$(awk -v p="$path" '$6 == p' "$work/contents")
    if [ -z "$line" ]; then
        fail "$path is missing"
    elif [ "${line%% *}" != "$mode" ]; then
        fail "$path has mode ${line%% *}, wanted $mode"
    else
        ok "$path ($mode)"
    fi
done <<EOF
./usr/bin/lumivar -rwxr-xr-x
./usr/share/applications/$app_id.desktop -rw-r--r--
./usr/share/metainfo/$app_id.metainfo.xml -rw-r--r--
./usr/share/icons/hicolor/32x32/apps/$app_id.png -rw-r--r--
./usr/share/icons/hicolor/48x48/apps/$app_id.png -rw-r--r--
./usr/share/icons/hicolor/64x64/apps/$app_id.png -rw-r--r--
./usr/share/icons/hicolor/128x128/apps/$app_id.png -rw-r--r--
./usr/share/man/man1/lumivar.1.gz -rw-r--r--
./usr/share/doc/lumivar/copyright -rw-r--r--
EOF
outside=$(grep -Ev '^\./$|^\./usr/' "$work/paths")
[ -z "$outside" ] && ok "every file under /usr" || fail "outside /usr: $outside"

dpkg-deb -x "$deb" "$work/root"
root=$work/root

for size in 32 48 64 128; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    description=$(file -b "$icon")
    case $description in
    "PNG image data, $size x $size, "*) ok "icon $size: $description" ;;
    *) fail "icon $size: $description" ;;
    esac
done

# The three files name one another: the desktop entry names the icon and the executable, the
# metainfo names the desktop entry.
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
grep -qx "Icon=$app_id" "$desktop" && ok "desktop entry names icon $app_id" || fail "desktop entry's Icon is not $app_id"
exec_name=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_name" = lumivar ] && [ -x "$root/usr/bin/$exec_name" ] && ok "Exec=$exec_name is in the package" ||
    fail "Exec=$exec_name is not usr/bin/lumivar"
grep -q "<id>$app_id</id>" "$metainfo" && ok "metainfo id $app_id" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" &&
    ok "metainfo launches $app_id.desktop" || fail "metainfo's launchable is not $app_id.desktop"
grep -q '<release version="2.0.0.0"' "$metainfo" && ok "metainfo release 2.0.0.0" || fail "metainfo has no release 2.0.0.0"

# AppStream's own view of the installed tree: metainfo in place, its desktop entry found.
if appstreamcli validate-tree --no-net "$root" >"$work/tree.log" 2>&1; then
    ok "appstreamcli validate-tree"
else
    fail "appstreamcli validate-tree: $(cat "$work/tree.log")"
fi

copyright=$root/usr/share/doc/lumivar/copyright
grep -q '^License: Expat$' "$copyright" && grep -q '^Copyright: 2026 Krastovic$' "$copyright" &&
    grep -q '^ Permission is hereby granted' "$copyright" && ok "copyright file: MIT licence of Krastovic" ||
    fail "copyright file: $(cat "$copyright")"

man_page=$root/usr/share/man/man1/lumivar.1.gz
if gzip -t "$man_page" 2>/dev/null && gzip -dc "$man_page" | grep -q '^\.TH LUMIVAR 1 '; then
    ok "manual page, section 1"
else
    fail "manual page is not a compressed section 1 page"
fi

runpath=$(readelf -d "$root/usr/bin/lumivar" | grep -E 'RPATH|RUNPATH')
[ -z "$runpath" ] && ok "executable has no library search path of its own" || fail "executable has $runpath"
executable=$(file -b "$root/usr/bin/lumivar")
case $executable in
*ELF*executable*", stripped"*) ok "executable is a stripped ELF" ;;
*) fail "executable: $executable" ;;
esac
# The executable is for the processor the package names: file(1)'s name for each Debian architecture.
case $arch in
amd64) machine="x86-64" ;;
arm64) machine="ARM aarch64" ;;
*) machine="" ;;
esac
case $executable in
*", $machine,"*) ok "executable is for $arch ($machine)" ;;
*) fail "package is for $arch, executable: $(echo "$executable" | cut -d, -f1-2)" ;;
esac

# The unpacked program itself, not the one in the build tree, on the offscreen platform.
mkdir -m 700 "$work/runtime"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime $emulator "$root/usr/bin/lumivar" >"$work/run.out" 2>"$work/run.err" &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null; then
    ok "unpacked program still running after 2 s"
    kill "$pid"
    wait "$pid" 2>/dev/null
else
    wait "$pid"
    fail "unpacked program ended with status $? within 2 s: $(cat "$work/run.err")"
fi
pid=""

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
