#!/bin/sh
# Signs Windows programs and installers in place (Authenticode, SHA-256) with osslsigncode.
# Usage: sign_windows.sh FILE...
#   LUMIVAR_SIGN_PKCS12          the certificate and its key, a PKCS#12 file
#   LUMIVAR_SIGN_PASSWORD_FILE   a file holding the PKCS#12 file's password
#   LUMIVAR_SIGN_TIMESTAMP_URL   an RFC 3161 time-stamp server (optional; none by default)
set -eu
certificate=${LUMIVAR_SIGN_PKCS12:?no certificate: set LUMIVAR_SIGN_PKCS12}
password=${LUMIVAR_SIGN_PASSWORD_FILE:?no password file: set LUMIVAR_SIGN_PASSWORD_FILE}
for file; do
    set -- -pkcs12 "$certificate" -readpass "$password" -h sha256 -n Lumivar
    if [ -n "${LUMIVAR_SIGN_TIMESTAMP_URL:-}" ]; then set -- "$@" -ts "$LUMIVAR_SIGN_TIMESTAMP_URL"; fi
    rm -f "$file.signed"
    osslsigncode sign "$@" -in "$file" -out "$file.signed" >/dev/null
    mv "$file.signed" "$file"
    echo "signed $file"
done
