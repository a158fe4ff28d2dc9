#!/usr/bin/env bash
# The README's way of spreading a study over several machines, run for real over SSH: a server
# of the test's own on two loopback addresses stands for two machines (loopback_sshd.sh). GNU
# parallel runs each shard there in a working folder of its own, brings it back with --return
# and removes the working folder there with --cleanup; merged, the shards are the study run
# whole, file by file. Exit code 77 (skipped) where no SSH server can start.
#   tests/lab/parallel_ssh.sh RUCKSACK_LAB WORK_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lab=$(realpath "$1")
work=$(realpath -m "$2")
rm -rf "$work"
mkdir -p "$work/here"

source "$here/loopback_sshd.sh"
trap loopback_sshd_stop EXIT
if ! loopback_sshd_start "$work/ssh"; then
    echo "SKIPPED: the several-machines recipe needs an SSH server on the loopback address: $loopback_sshd_why"
    exit 77
fi
fail() {
    echo "$*" >&2
    exit 1
}

cd "$work/here"
study=(--runs 40 --population 20,50 --generations 30 --quiet)
# As in the README, with the program's path, this server's ssh and --will-cite (no notice in
# the test's log). In the background only to learn parallel's process id, which names the
# working folders it makes on the other machines.
parallel --will-cite --ssh "$loopback_ssh" --sshlogin "$loopback_sshlogins" --joblog "$work/jobs" \
    --workdir ... --return part-{} --cleanup \
    "$lab" run "${study[@]}" --threads 1 --shard {}/4 --out part-{} ::: 0 1 2 3 >/dev/null &
parallel_pid=$!
wait "$parallel_pid" || fail "GNU parallel over ssh failed (exit code $?); its jobs: $(cat "$work/jobs")"

# Every shard ran on one of the two machines, both were used, and each came back here, where
# only --return can have put it.
hosts=$(awk 'NR > 1 { print $2 }' "$work/jobs" | sort -u | tr '\n' ' ')
[[ $hosts == "${loopback_hosts[*]} " ]] || fail "the shards ran on '$hosts', not on both of ${loopback_hosts[*]}"
for part in 0 1 2 3; do
    [[ -s part-$part/summary.csv ]] || fail "shard $part did not come back through --return"
done
# Nothing of the jobs is left on the machines: neither parallel's working folders there (in
# the home folder, named after this machine and parallel's process id) nor a shard anywhere
# but here.
remote_home=$("$loopback_ssh" "${loopback_hosts[0]}" pwd)
left=$(find "$remote_home/.parallel/tmp" -maxdepth 1 -name "*-$parallel_pid-*" 2>/dev/null || true)
left+=$(find "$remote_home/.parallel/tmp" "$work" -name 'part-*' -not -path "$work/here/*" 2>/dev/null || true)
[[ -z $left ]] || fail "the shards' working folders are left on the machines: $left"
[[ $(grep -c '^Accepted publickey' "$work/ssh/sshd.log") -ge 4 ]] ||
    fail "the server let in fewer logins than one per shard: $(cat "$work/ssh/sshd.log")"

"$lab" merge --quiet --out study part-0 part-1 part-2 part-3
"$lab" run "${study[@]}" --out whole >/dev/null

# meta.json, report.html and study.xlsx name the very run that wrote them (its command line
# or time); everything else, the plots
# included, is the same.
for file in whole/* whole/plots/*; do
    name=${file#whole/}
    [[ $name == meta.json || $name == report.html || $name == study.xlsx || -d $file ]] && continue
    cmp "$file" "study/$name" || fail "merged $name differs from the whole study's"
done
[[ $(find study | wc -l) -eq $(find whole | wc -l) ]] || fail "the merged folder holds other files"
echo "four shards on two machines over ssh, returned, cleaned up there and merged: the whole study byte for byte"
