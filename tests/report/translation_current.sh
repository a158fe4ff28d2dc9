#!/usr/bin/env bash
# The English translation covers every message of the lab and its report, and every one is
# translated: lupdate run over the sources changes nothing in the committed file.
#   translation_current.sh LUPDATE TS_FILE SOURCE... [LUPDATE OPTION...]
# (the sources are folders and files, as lupdate takes them)
set -euo pipefail
lupdate=$1 ts=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/current.ts"
"$lupdate" "$@" -ts "$work/current.ts" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
if ! cmp -s "$ts" "$work/current.ts"; then
    echo "$ts is behind the sources:" >&2
    diff "$ts" "$work/current.ts" >&2 || true
    echo "Run: cmake --build --preset default --target update_translations" >&2
    echo "and translate what it marks unfinished." >&2
    exit 1
fi
if grep -q 'type="unfinished"' "$ts"; then
    echo "Untranslated in $ts:" >&2
    grep -B1 'type="unfinished"' "$ts" | grep '<source>' >&2
    exit 1
fi
echo "every message of the lab is translated"
