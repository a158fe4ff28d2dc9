#!/usr/bin/env bash
# The report is the same in every locale: its numbers are written by its language alone,
# never by the process's locale. A study's report written under LC_ALL=C and under a German
# locale (made here in a private folder when the system has none) is the same byte for byte;
# an English locale without --lang gives the English report, --lang overrides the locale.
#   locale_test.sh RUCKSACK_LAB
set -euo pipefail
lab=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

german=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    # Compiled into a private folder; the system's locales stay as they are.
    mkdir -p "$work/locales"
    localedef -i de_DE -f UTF-8 "$work/locales/$german" 2>/dev/null ||
        { echo "cannot make the German locale with localedef" >&2; exit 1; }
    export LOCPATH=$work/locales
fi
# The locale must really be in force, or the comparison would prove nothing.
if [[ "$(LC_ALL=$german locale -k decimal_point 2>&1)" != 'decimal_point=","' ]]; then
    echo "the German locale is not in force: $(LC_ALL=$german locale -k decimal_point 2>&1)" >&2
    exit 1
fi

LC_ALL=C "$lab" run --population 10,50 --runs 12 --generations 15 --out "$work/study" --quiet

failures=0
for variant in c german english english-de; do
    cp -r "$work/study" "$work/$variant"
    rm -rf "$work/$variant/plots" "$work/$variant/report.html"
done
LC_ALL=C "$lab" report "$work/c"
LC_ALL=$german LANG=$german "$lab" report "$work/german"
LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 "$lab" report "$work/english" 2>/dev/null
LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 "$lab" report "$work/english-de" --lang de 2>/dev/null

if ! diff -r "$work/c" "$work/german" >"$work/diff" 2>&1; then
    echo "the report differs between LC_ALL=C and LC_ALL=$german:" >&2
    head -20 "$work/diff" >&2
    failures=$((failures + 1))
fi
if ! grep -q '<html lang="de">' "$work/c/report.html" ||
    ! grep -q '<html lang="en">' "$work/english/report.html" ||
    ! grep -q '<html lang="de">' "$work/english-de/report.html"; then
    echo "the report's language does not follow the locale and --lang" >&2
    failures=$((failures + 1))
fi
if ! cmp -s "$work/c/report.html" "$work/english-de/report.html"; then
    echo "--lang de under an English locale differs from the German report" >&2
    failures=$((failures + 1))
fi
# German numbers in the German report, English ones in the English report.
if ! grep -q '1\.024' "$work/c/report.html" || ! grep -q '1,024' "$work/english/report.html"; then
    echo "the numbers are not written as the report's language writes them" >&2
    failures=$((failures + 1))
fi
[[ $failures -eq 0 ]] && echo "the report is the same in every locale"
exit "$failures"
