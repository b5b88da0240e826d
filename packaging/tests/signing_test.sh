#!/bin/sh
# Signing the Windows packages with a certificate made for this run: CPack signs lumivar.exe before
# it packs it and the setup EXE and the MSI afterwards, and osslsigncode verifies each signature
# against that certificate. Without a certificate nothing is signed, and signing changes nothing but
# the signed files: the unsigned ZIP's other files are the same bytes, and the signed program without
# its signature is the unsigned one.
# Usage: signing_test.sh CPACK CPackConfig.cmake
set -u
cpack=${1:?usage: signing_test.sh CPACK CPackConfig.cmake}
config=${2:?usage: signing_test.sh CPACK CPackConfig.cmake}
work=$(mktemp -d)
. "$(dirname "$0")/../../tests/checks.sh"
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-1700000000}"
unset LUMIVAR_SIGN_PKCS12 LUMIVAR_SIGN_PASSWORD_FILE LUMIVAR_SIGN_TIMESTAMP_URL

# A throwaway code-signing certificate and its PKCS#12 file with a password.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Lumivar test signing" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -out "$work/cert.pem" 2>"$work/openssl.log" &&
    printf 'a password for this run' >"$work/password" &&
    openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.p12" \
        -passout "file:$work/password" 2>>"$work/openssl.log" ||
    { cat "$work/openssl.log"; echo "FAIL: cannot make a certificate"; exit 1; }

packages() {
    "$cpack" --config "$config" -B "$1" >"$1.log" 2>&1 || { tail -n 30 "$1.log"; echo "FAIL: cpack into $1"; exit 1; }
}
packages "$work/unsigned"
LUMIVAR_SIGN_PKCS12=$work/cert.p12 LUMIVAR_SIGN_PASSWORD_FILE=$work/password packages "$work/signed"

# one NAME-PATTERN FOLDER: the one package in FOLDER whose name matches.
one() {
    # shellcheck disable=SC2086
    set -- "$2"/$1
    [ "$#" -eq 1 ] && [ -f "$1" ] && echo "$1"
}
for kind in unsigned signed; do
    mkdir "$work/$kind/zip"
    unzip -q "$(one '*-win64.zip' "$work/$kind")" -d "$work/$kind/zip"
    find "$work/$kind/zip" -name lumivar.exe -exec mv {} "$work/$kind/lumivar.exe" \;
done

verify() {
    if osslsigncode verify -CAfile "$work/cert.pem" -in "$2" >"$work/verify.log" 2>&1; then
        ok "$1 is signed by the run's certificate"
    else
        cat "$work/verify.log"
        fail "$1: no valid signature"
    fi
}
verify lumivar.exe "$work/signed/lumivar.exe"
verify "the setup EXE" "$(one '*-setup.exe' "$work/signed")"
verify "the MSI" "$(one '*.msi' "$work/signed")"

for file in "$work/unsigned/lumivar.exe" "$(one '*-setup.exe' "$work/unsigned")" "$(one '*.msi' "$work/unsigned")"; do
    if osslsigncode verify -in "$file" >/dev/null 2>&1; then
        fail "$(basename "$file") is signed without a certificate given"
    else
        ok "$(basename "$file") is not signed without a certificate"
    fi
done
diff -r "$work/unsigned/zip" "$work/signed/zip" >/dev/null && ok "the ZIP's other files are the same bytes" ||
    fail "signing changed other files of the ZIP: $(diff -rq "$work/unsigned/zip" "$work/signed/zip")"
osslsigncode remove-signature -in "$work/signed/lumivar.exe" -out "$work/stripped.exe" >/dev/null 2>&1
cmp -s "$work/stripped.exe" "$work/unsigned/lumivar.exe" && ok "the signed program less its signature is the unsigned one" ||
    fail "signing changed lumivar.exe beyond its signature"

[ "$failures" -eq 0 ] && echo "signing: all checks passed" || echo "signing: $failures checks failed"
exit "$failures"
