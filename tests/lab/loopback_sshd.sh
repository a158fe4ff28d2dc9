# An SSH server of a test's own, on two loopback addresses that stand for two machines, for the
# current user: its own host key, its own sshd_config and a key made for this test alone, all
# in one folder; nothing of the system's SSH setup is used, and nothing changed but, run by
# root, an empty /run/sshd made where it is missing. Sourced by bash:
#   source tests/lab/loopback_sshd.sh
#   loopback_sshd_start FOLDER [PATH] || skip "$loopback_sshd_why"
#   ... ssh through "$loopback_ssh" to each of $loopback_hosts (GNU parallel: --ssh "$loopback_ssh"
#       --sshlogin "$loopback_sshlogins") ...
#   loopback_sshd_stop
# PATH, if given, is the command path of the sessions (where the "other machines" find the
# programs they have installed). loopback_sshd_start fails, saying why in $loopback_sshd_why,
# only where no server can start here (no sshd, no loopback port); a server that starts but
# lets no one in is a fault, printed with its log.

loopback_hosts=(127.0.0.1 127.0.0.2)
loopback_sshlogins="1/127.0.0.1,1/127.0.0.2"
loopback_ssh=
loopback_sshd_why=
loopback_sshd_pid=

loopback_sshd_start() {
    local folder=$1 session_path=${2:-} sshd port attempt host
    sshd=$(command -v sshd || true)
    [[ -n $sshd ]] || sshd=/usr/sbin/sshd
    if [[ ! -x $sshd ]] || ! command -v ssh-keygen >/dev/null || ! command -v ssh >/dev/null; then
        loopback_sshd_why="no SSH server here (Debian's openssh-server; scripts/deps.sh test installs it)"
        return 1
    fi
    # As root, sshd shuts its unprivileged part into this empty folder, which the system's SSH
    # service makes at its start; made here where it is missing, and left (another test's
    # server may be using it by then).
    if [[ $(id -u) -eq 0 && ! -d /run/sshd ]] && ! mkdir -p -m 0755 /run/sshd 2>/dev/null; then
        loopback_sshd_why="sshd needs the folder /run/sshd, which cannot be made here"
        return 1
    fi
    rm -rf "$folder"
    mkdir -p "$folder"
    chmod 700 "$folder"
    ssh-keygen -q -t ed25519 -N '' -C "host key of a test" -f "$folder/host_key"
    ssh-keygen -q -t ed25519 -N '' -C "key of a test" -f "$folder/user_key"
    cp "$folder/user_key.pub" "$folder/authorized_keys"
    # Both addresses under one name, so that the host key is checked strictly for both.
    echo "rucksack-loopback $(cut -d' ' -f1,2 "$folder/host_key.pub")" >"$folder/known_hosts"

    for attempt in 1 2 3 4 5; do
        port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
        {
            echo "Port $port"
            for host in "${loopback_hosts[@]}"; do
                echo "ListenAddress $host"
            done
            echo "HostKey $folder/host_key"
            echo "PidFile $folder/sshd.pid"
            echo "AuthorizedKeysFile $folder/authorized_keys"
            echo "AllowUsers $(id -un)"
            echo "PubkeyAuthentication yes"
            echo "PasswordAuthentication no"
            echo "KbdInteractiveAuthentication no"
            # PAM's session setup wants root; the key alone lets the user in.
            echo "UsePAM no"
            # The key files lie in a temporary folder, which is not the user's home.
            echo "StrictModes no"
            echo "PermitRootLogin prohibit-password"
            echo "LogLevel VERBOSE"
            [[ -z $session_path ]] || echo "SetEnv PATH=$session_path"
        } >"$folder/sshd_config"
        : >"$folder/sshd.log"
        "$sshd" -D -e -f "$folder/sshd_config" 2>>"$folder/sshd.log" &
        loopback_sshd_pid=$!
        local waited
        for ((waited = 0; waited < 100; waited++)); do
            [[ $(grep -c '^Server listening on ' "$folder/sshd.log") -ge ${#loopback_hosts[@]} ]] && break
            kill -0 "$loopback_sshd_pid" 2>/dev/null || break
            sleep 0.1
        done
        if [[ $(grep -c '^Server listening on ' "$folder/sshd.log") -ge ${#loopback_hosts[@]} ]]; then
            break
        fi
        loopback_sshd_stop
        # Another program took the port in the meantime: another one.
        grep -q 'Bind to port .* failed' "$folder/sshd.log" && continue
        loopback_sshd_why="sshd did not start: $(tr '\n' ' ' <"$folder/sshd.log")"
        return 1
    done
    if [[ -z $loopback_sshd_pid ]]; then
        loopback_sshd_why="sshd found no free port on the loopback addresses"
        return 1
    fi

    loopback_ssh=$folder/ssh
    cat >"$loopback_ssh" <<EOF
#!/bin/sh
# ssh to the test's own server: its port, the test's key, its host key checked, no user setup.
exec ssh -F /dev/null -p $port -i "$folder/user_key" -o IdentitiesOnly=yes -o BatchMode=yes \\
    -o UserKnownHostsFile="$folder/known_hosts" -o GlobalKnownHostsFile=/dev/null \\
    -o HostKeyAlias=rucksack-loopback -o StrictHostKeyChecking=yes -o LogLevel=ERROR "\$@"
EOF
    chmod +x "$loopback_ssh"
    for host in "${loopback_hosts[@]}"; do
        if ! "$loopback_ssh" "$host" true; then
            # sshd without PAM, run by root, lets no locked account in (a password field that
            # starts with "!"): that is this machine's account, not a fault here.
            if grep -q 'not allowed because account is locked' "$folder/sshd.log"; then
                loopback_sshd_why="sshd lets no locked account in: $(grep -m1 'account is locked' "$folder/sshd.log")"
                loopback_sshd_stop
                return 1
            fi
            echo "ssh $host through the test's own server failed; its log:" >&2
            cat "$folder/sshd.log" >&2
            loopback_sshd_stop
            exit 1
        fi
    done
}

# Stops the server started, by its process id.
loopback_sshd_stop() {
    if [[ -n $loopback_sshd_pid ]]; then
        kill "$loopback_sshd_pid" 2>/dev/null || true
        wait "$loopback_sshd_pid" 2>/dev/null || true
        loopback_sshd_pid=
    fi
}
