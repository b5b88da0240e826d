#!/bin/sh
# Compiles the Windows resource script with the MinGW resource compiler and looks in the result for what
# Explorer shows: the version record (strings in UTF-16LE, as Windows stores them, and its numbers) and
# the icon, byte for byte as in lumivar.ico.
# Usage: resource_script_test.sh lumivar.rc RESOURCES_DIR WINDRES
set -u
script=${1:?usage: resource_script_test.sh lumivar.rc RESOURCES_DIR WINDRES}
resources=${2:?usage: resource_script_test.sh lumivar.rc RESOURCES_DIR WINDRES}
windres=${3:?usage: resource_script_test.sh lumivar.rc RESOURCES_DIR WINDRES}
work=$(mktemp -d)
. "$(dirname "$0")/../../tests/checks.sh"
trap 'rm -rf "$work"' EXIT

# The script includes no headers, so the host's preprocessor does instead of windres's default, the
# MinGW compiler. It runs from elsewhere: the icon must be found through the include path.
cd "$work" || exit 1
for format in res coff; do
    if ! "$windres" --preprocessor=cpp -I "$resources" -O "$format" "$script" "lumivar.$format" \
        2>"$format.err"; then
        cat "$format.err"
        echo "FAIL: $windres -O $format"
        exit 1
    fi
done
case $(file -b lumivar.coff) in
*COFF*) ok "object file: $(file -b lumivar.coff)" ;;
*) fail "object file: $(file -b lumivar.coff)" ;;
esac

# Bytes as " xx xx ...", one line, so a pattern can only match whole bytes.
hex() { od -An -v -tx1 | tr -s ' \n' '  ' | sed 's/ *$//'; }
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | hex; }
hex <lumivar.res >res.hex

# Each string value follows its key's terminating zero, after at most one word of padding.
while IFS='|' read -r key value; do
    if grep -Eq -- "$(utf16 "$key") 00 00( 00 00)?$(utf16 "$value") 00 00" res.hex; then
        ok "$key = $value"
    else
        fail "no $key = $value"
    fi
done <<EOF
CompanyName|Krastovic
FileDescription|Freeware
FileVersion|2.00
ProductName|Lumivar
ProductVersion|2.00
InternalName|lumivar
OriginalFilename|lumivar.exe
EOF

# Byte patterns: the string table's language block, the translation (0x0409, 1200) and the fixed
# part (signature 0xFEEF04BD, structure version 1.0, file and product version 2.0.0.0 each).
while IFS='|' read -r what pattern; do
    grep -Eq -- "$pattern" res.hex && ok "$what" || fail "no $what"
done <<EOF
block 040904B0|$(utf16 040904B0) 00 00
translation 0x0409, 1200|$(utf16 Translation) 00 00( 00 00)? 09 04 b0 04
fixed version 2,0,0,0 / 2,0,0,0| bd 04 ef fe 00 00 01 00 00 00 02 00 00 00 00 00 00 00 02 00 00 00 00 00
EOF

# lumivar.ico holds one image; its bitmap (after the 6-byte header and one 16-byte entry) must be
# the icon resource's data, and a group icon must point at it.
if [ "$(head -c 6 "$resources/lumivar.ico" | hex)" != " 00 00 01 00 01 00" ]; then
    fail "lumivar.ico is not a single-image icon"
elif grep -qF -- "$(tail -c +23 "$resources/lumivar.ico" | hex)" res.hex; then
    ok "icon bitmap included"
else
    fail "icon bitmap not included"
fi
"$windres" -J res -O rc -i lumivar.res >decompiled.rc 2>&1
grep -q 'RT_GROUP_ICON' decompiled.rc && grep -q 'RT_ICON' decompiled.rc && ok "icon and group icon" ||
    fail "no icon or group icon: $(cat decompiled.rc)"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
