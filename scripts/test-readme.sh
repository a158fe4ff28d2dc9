#!/usr/bin/env bash
# Runs every command that README.md shows, on this checkout, and fails if one fails.
# The commands are read from the README's command blocks (lines indented by four spaces or
# more after a blank line; a line ending in \ goes on in the next). Each one must be known
# below, with how it runs here: a command the README gains without a line here fails too.
# A ```text block right after a command's block is what that command prints, exactly.
# The lab's commands run in a scratch folder, with rucksack-lab as scripts/lab.sh builds it.
#   scripts/test-readme.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

fail() {
    echo "test-readme: FAILED: $*" >&2
    exit 1
}

# Run inside an X server of its own (scripts/with-xvfb.sh): starts COMMAND as the README shows
# it, waits for the window "Rucksackproblem" (the command may build first), checks its size,
# closes it the way a window manager does, and checks that the command ends with exit code 0.
#   test-readme.sh --window COMMAND WIDTHxHEIGHT
if [[ "${1:-}" == "--window" ]]; then
    command=$2 size=$3
    bash -c "$command" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    window=
    for ((i = 0; i < 3600; i++)); do
        window=$(xdotool search --onlyvisible --name '^Rucksackproblem$' 2>/dev/null | head -1 || true)
        [[ -n "$window" ]] && break
        kill -0 "$pid" 2>/dev/null || fail "'$command' ended before its window appeared"
        sleep 0.5
    done
    [[ -n "$window" ]] || fail "the window of '$command' did not appear within 30 minutes"
    sleep 0.5
    geometry=$(xdotool getwindowgeometry "$window")
    [[ $geometry == *"Geometry: $size"* ]] || fail "the window of '$command' is not $size: $geometry"
    /usr/bin/python3 "$root/tests/e2e/close_window.py" "$window" || fail "could not close the window"
    timeout 20 tail --pid="$pid" -f /dev/null || fail "'$command' did not end within 20 s of closing its window"
    status=0
    wait "$pid" || status=$?
    trap - EXIT
    [[ $status -eq 0 ]] || fail "'$command' ended with exit code $status after its window was closed"
    echo "window $size shown and closed, exit code 0"
    exit 0
fi

scripts/deps.sh test

work=$(mktemp -d)
source tests/lab/loopback_sshd.sh
trap 'loopback_sshd_stop; rm -rf "$work"' EXIT
mkdir "$work/expected" "$work/bin" "$work/lab"
# The example files the README names, where its commands find them.
mkdir "$work/lab/docs" && cp -r docs/examples "$work/lab/docs/"

# The README's commands, one a line, in the README's order; what command i prints, where the
# README shows it, in $work/expected/i.
mapfile -t commands < <(/usr/bin/python3 - README.md "$work/expected" <<'EOF'
import sys

lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
count, block, previous_blank, pending, after_block = 0, False, True, "", False
output = None
for line in lines:
    if output is not None:
        if line.strip() == "```":
            with open(f"{sys.argv[2]}/{count - 1}", "w", encoding="utf-8") as file:
                file.write("".join(shown + "\n" for shown in output))
            output = None
        else:
            output.append(line)
        continue
    if line.strip() == "```text" and after_block:
        output = []
        continue
    code = line.startswith("    ") and line.strip() != "" and (previous_blank or block)
    if code:
        text = line.strip()
        if text.endswith("\\"):
            pending += text[:-1].rstrip() + " "
        else:
            print(pending + text)
            count += 1
            pending = ""
    block = code or (block and line.strip() == "")
    after_block = block or (after_block and line.strip() == "")
    previous_blank = line.strip() == ""
EOF
)
[[ ${#commands[@]} -gt 0 ]] || fail "found no command in README.md"

passed=0
others=0
failed=()
# run COMMAND HOW...: runs HOW (the command itself, or what stands for it here) and counts it.
run() {
    local command=$1 status=0
    shift
    echo "== $command"
    "$@" || status=$?
    if [[ $status -eq 0 ]]; then
        passed=$((passed + 1))
    else
        failed+=("$command (exit code $status)")
    fi
}
window() { scripts/with-xvfb.sh -s "$1" scripts/test-readme.sh --window "$2" "$3"; }

# lab INDEX COMMAND: runs COMMAND in the lab's scratch folder, rucksack-lab on the PATH, and
# compares what it prints with what the README shows after it, if it shows anything.
lab_folder=$work/lab
lab() {
    local index=$1 command=$2
    if [[ ! -e $work/bin/rucksack-lab ]]; then
        "$root/scripts/lab.sh" --version >/dev/null || return 1
        ln -s "$root/build/release/lab/rucksack-lab" "$work/bin/rucksack-lab"
    fi
    # In the language the README shows: German, as for every locale but an English one; and
    # with no display to open a browser on.
    (cd "$lab_folder" && env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" LANGUAGE= \
        LC_ALL=C.UTF-8 bash -c "$command") >"$work/printed" || return 1
    cat "$work/printed"
    if [[ -e $work/expected/$index ]] && ! diff -u "$work/expected/$index" "$work/printed"; then
        echo "'$command' prints otherwise than the README shows (- README, + printed)" >&2
        return 1
    fi
}
elsewhere() {
    echo "run by $1"
    others=$((others + 1))
}
# The package file that the README installs is the one cpack makes of this version here.
package_file() {
    local version architecture
    version=$(sed -n 's/^project(rucksack VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    architecture=$(dpkg --print-architecture)
    [[ "$1" == "./build/package/rucksack_${version}_${architecture}.deb" ]] ||
        { echo "cpack makes ./build/package/rucksack_${version}_${architecture}.deb, not $1" >&2; return 1; }
    elsewhere "scripts/test-package.sh (part of scripts/test.sh)"
}

for index in "${!commands[@]}"; do
    command=${commands[index]}
    # Back in the lab's folder once the other machines' shards are merged.
    if [[ $lab_folder == "$work/machines" && ${commands[index - 1]} != "parallel --sshlogin "* ]]; then
        lab_folder=$work/lab
    fi
    case "$command" in
        "scripts/run.sh")
            run "$command" window "-screen 0 1280x1024x24 -dpi 96" "$command" 1013x542 ;;
        "QT_SCALE_FACTOR=1.5 scripts/run.sh")
            run "$command" window "-screen 0 1920x1080x24 -dpi 96" "$command" 1520x813 ;;
        "scripts/test.sh")
            run "$command" elsewhere "CI: scripts/test.sh is the command that runs this script" ;;
        "cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DRUCKSACK_TESTS=OFF" | \
            "cmake --build build/package" | \
            "(cd build/package && cpack -G DEB)" | \
            "man rucksack-lab" | \
            "sudo apt-get remove rucksack")
            # Installing system-wide once is enough: that script packs the same optimised build
            # (in build/release, shared with the other tests), installs and removes it.
            run "$command" elsewhere "scripts/test-package.sh (part of scripts/test.sh)" ;;
        "scripts/lab.sh "*)
            run "$command" lab "$index" "$root/$command" ;;
        # A table beyond both exact methods: the README shows its refusal, with exit code 2.
        "rucksack-lab solve --table gen:uncorrelated:50:10000000:50")
            run "$command" lab "$index" "$command 2>&1; [[ \$? -eq 2 ]]" ;;
        "rucksack-lab "* | "parallel rucksack-lab "*)
            run "$command" lab "$index" "$command" ;;
        "parallel --sshlogin host1,host2 --workdir ... "*)
            # Other machines start from nothing: a folder of their own for this command and the
            # merge after it. The two machines are an SSH server of this script's own on the
            # loopback addresses, where rucksack-lab is on the command path as if installed.
            lab_folder=$work/machines
            mkdir -p "$lab_folder"
            if loopback_sshd_start "$work/ssh" "$work/bin:/usr/local/bin:/usr/bin:/bin"; then
                run "$command" lab "$index" \
                    "${command/--sshlogin host1,host2/--ssh $loopback_ssh --sshlogin $loopback_sshlogins}"
                loopback_sshd_stop
            else
                # Then this machine is the one reached (parallel's ":"), which neither returns
                # nor cleans up: the shards are written here.
                echo "no SSH server here ($loopback_sshd_why): the shards run on this machine" >&2
                run "$command" lab "$index" "${command/--sshlogin host1,host2 --workdir .../--sshlogin :}"
            fi ;;
        "sudo apt-get install "*)
            run "$command" package_file "${command#sudo apt-get install }" ;;
        *)
            failed+=("$command (shown in README.md, unknown to scripts/test-readme.sh)") ;;
    esac
done

echo "test-readme: ${#commands[@]} commands: $((passed - others)) run here, $others by the scripts named, ${#failed[@]} failed"
if [[ ${#failed[@]} -gt 0 ]]; then
    printf '  %s\n' "${failed[@]}" >&2
    exit 1
fi
