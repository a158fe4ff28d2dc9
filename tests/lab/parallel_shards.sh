#!/usr/bin/env bash
# The README's way of spreading a study over the cores with GNU parallel, run for real: four
# shards side by side, merged, and compared with the study run whole, file by file.
#   tests/lab/parallel_shards.sh RUCKSACK_LAB WORK_FOLDER
set -euo pipefail
lab=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
study=(--runs 40 --population 20,50 --generations 30 --quiet)

# As in the README, with the program's path and --will-cite (no notice in the test's log).
parallel --will-cite "$lab" run "${study[@]}" --threads 1 --shard {}/4 --out part-{} ::: 0 1 2 3
"$lab" merge --quiet --out study part-0 part-1 part-2 part-3
"$lab" run "${study[@]}" --out whole >/dev/null

# meta.json, report.html and study.xlsx name the very run that wrote them (its command line
# or time); everything else, the plots
# included, is the same.
for file in whole/* whole/plots/*; do
    name=${file#whole/}
    [[ $name == meta.json || $name == report.html || $name == study.xlsx || -d $file ]] && continue
    cmp "$file" "study/$name" || { echo "merged $name differs from the whole study's" >&2; exit 1; }
done
[[ $(find study | wc -l) -eq $(find whole | wc -l) ]] || { echo "the merged folder holds other files" >&2; exit 1; }
echo "four shards through GNU parallel, merged: the whole study byte for byte"
