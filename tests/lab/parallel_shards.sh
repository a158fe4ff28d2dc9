#!/usr/bin/env bash
# The README's way of spreading a study over the cores with GNU parallel, run for real: four
# shards side by side, merged, and compared with the study run whole, file by file; then the
# same for a study on tables of 10 to 50 items, each at its own capacity, with targets.
#   tests/lab/parallel_shards.sh RUCKSACK_LAB WORK_FOLDER
set -euo pipefail
lab=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# Runs STUDY... in four shards (as in the README, with the program's path and --will-cite: no
# notice in the test's log), merges them and runs it whole, in folders under NAME.
compare() {
    local name=$1
    shift
    mkdir "$name"
    parallel --will-cite "$lab" run "$@" --threads 1 --shard {}/4 --out "$name/part-{}" ::: 0 1 2 3
    "$lab" merge --quiet --out "$name/study" "$name"/part-{0,1,2,3}
    "$lab" run "$@" --out "$name/whole" >/dev/null
    # meta.json, report.html and study.xlsx name the very run that wrote them (its command
    # line or time), and the plot of the work over n draws the seconds measured in meta.json;
    # everything else, the other plots included, is the same.
    for file in "$name"/whole/* "$name"/whole/plots/*; do
        local file_name=${file#"$name"/whole/}
        [[ $file_name == meta.json || $file_name == report.html || $file_name == study.xlsx || $file_name == plots/wall.* || -d $file ]] && continue
        cmp "$file" "$name/study/$file_name" || { echo "merged $file_name differs from the whole study's" >&2; exit 1; }
    done
    [[ $(find "$name/study" | wc -l) -eq $(find "$name/whole" | wc -l) ]] || { echo "the merged folder holds other files" >&2; exit 1; }
    [[ -z $(find "$name" -name .visit-pieces) ]] || { echo "the visits' pieces were left behind" >&2; exit 1; }
}

compare ten --runs 40 --population 20,50 --generations 30 --quiet
echo "four shards through GNU parallel, merged: the whole study byte for byte"
compare sizes --table gen:uncorrelated:{10..50..10}:1000:50 --runs 12 --population 50,200 \
    --generations 60 --targets 1,0.99,0.95 --quiet
echo "the same on tables of 10 to 50 items, with targets below the optimum"
# Beyond 16 items visits.csv lists each setting's most visited selections, then the rest in one
# row, the counts of every individual: 12 runs x 200 x 61 generations of the 50-item setting.
head -1 sizes/study/visits.csv | grep -qx 'table,capacity,population,mutation,crossover,key,items,weight,value,count'
[[ $(awk -F, '$1 == "gen:uncorrelated:50:1000:50" && $3 == 200 { sum += $NF } END { print sum }' sizes/study/visits.csv) -eq 146400 ]]
grep -q '^gen:uncorrelated:50:1000:50,12022,200,5,70,others,,,,[0-9]' sizes/study/visits.csv
[[ -s sizes/part-0/shard-visits.csv && ! -e sizes/study/shard-visits.csv ]]
echo "its visits.csv lists the most visited selections of every setting"
# The targets' columns, rows and figures are there, the estimate beyond 26 items marked.
head -1 sizes/study/runs.csv | grep -q ',hit_generation_0.99,hit_generation_0.95$'
[[ $(grep -c '^gen:uncorrelated:50:1000:50,12022,200,5,70,0.95,' sizes/study/summary.csv) -eq 1 ]]
grep -q '^gen:uncorrelated:50:1000:50,12022,200,5,70,0.99,.*,1$' sizes/study/summary.csv
grep -q '^gen:uncorrelated:20:1000:50,4842,200,5,70,0.99,.*,0$' sizes/study/summary.csv
for plot in ecdf-0.99 ecdf-0.95 hit-rate-0.99 hit-rate-0.95; do
    [[ -s sizes/study/plots/$plot.svg ]]
    grep -q "id=\"$plot\"" sizes/study/report.html
done
echo "its report shows every target's figures"
