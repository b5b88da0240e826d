#!/bin/sh
# Two releases of the checked-out commit, built one after the other in two clones at different paths,
# under different time zones, languages, permissions and (where the machine allows) host names, must
# give the same packages, byte for byte: the same SHA256SUMS. A tree without .git (from git archive)
# is copied instead of cloned, without its build folders.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
if [ -e "$root/.git" ]; then
    commit=$(git -C "$root" rev-parse HEAD)
    name=$(git -C "$root" rev-parse --short "$commit")
else
    commit=""
    name="the tree $root"
fi

# The build steps, run by each release through its own surroundings: clone the commit (or copy the
# tree) into FOLDER and make the release there.
cat >"$work/build.sh" <<'STEPS'
set -e
if [ -n "$2" ]; then
    git clone -q "$1" "$3"
    git -C "$3" checkout -q --detach "$2"
else
    mkdir -p "$3"
    tar -C "$1" --exclude='./build*' --exclude=./dist -cf - . | tar -C "$3" -xf -
fi
cd "$3"
make release
STEPS
# The second release's surroundings.
cat >"$work/elsewhere.sh" <<'OTHER'
umask 077
export TZ=Pacific/Kiritimati LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8
if [ -n "${RENAME_HOST:-}" ]; then hostname "$RENAME_HOST"; fi
exec "$@"
OTHER

# release FOLDER [SURROUNDINGS...]
release() {
    folder=$1
    shift
    echo "release of $name in $folder"
    mkdir -p "$(dirname "$folder")"
    "$@" sh "$work/build.sh" "$root" "$commit" "$folder" >"$folder.log" 2>&1 || {
        tail -n 40 "$folder.log"
        echo "FAIL: the release in $folder"
        exit 1
    }
}

release "$work/first/lumivar" env
if unshare --uts true 2>/dev/null; then
    echo "the second release runs under another host name, time zone, language and umask"
    release "$work/elsewhere/a-copy" env RENAME_HOST=lumivar-elsewhere unshare --uts sh "$work/elsewhere.sh"
else
    echo "the second release runs under another time zone, language and umask"
    release "$work/elsewhere/a-copy" sh "$work/elsewhere.sh"
fi

first=$work/first/lumivar/dist/SHA256SUMS
second=$work/elsewhere/a-copy/dist/SHA256SUMS
echo "first (sizes in bytes, then the sums):"
(cd "$(dirname "$first")" && for f in *; do [ "$f" = SHA256SUMS ] || echo "$(wc -c <"$f") $f"; done)
cat "$first"
echo "second:"
cat "$second"
if [ -s "$first" ] && cmp -s "$first" "$second"; then
    echo "ok: both releases are identical ($(wc -l <"$first") packages)"
else
    echo "FAIL: the releases differ:"
    diff "$first" "$second"
    exit 1
fi
