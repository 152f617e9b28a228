# shellcheck shell=bash
# Sourced by the end-to-end scripts: starts an Xvfb of our own and exports DISPLAY once the
# server answers. Xvfb picks a free display number and reports it on a descriptor; two
# servers started at the same moment can still race for the same number (the loser takes
# the winner's lock for stale), so the number is only trusted once a client has connected,
# and a server that does not answer is replaced.
# Needs: $work (a private folder), fail(), and register_pid (called with each server's pid);
# private_session gives a script all three. Also find_window, for the scripts to wait for a
# window by its name.

# A private folder $work, fail(), and register_pid() into the array pids (the script may add
# its own processes to it); at exit every process in pids is killed and $work removed.
# shellcheck disable=SC2317 # fail and register_pid are called by the sourcing script
private_session() {
    work=$(mktemp -d)
    pids=()
    trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
    fail() {
        echo "FAIL: $*" >&2
        exit 1
    }
    register_pid() { pids+=("$1"); }
}

# shellcheck disable=SC2154 # $work belongs to the sourcing script
start_xserver() {
    local attempt
    for attempt in 1 2 3; do
        rm -f "$work/display"
        exec 3>"$work/display"
        # -noreset: without it the server resets each time its last client leaves (every
        # xdotool call, the program between two runs), and a client connecting meanwhile
        # is refused ("could not connect to display").
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        local pid=$!
        exec 3>&-
        register_pid "$pid"
        local _
        for _ in $(seq 200); do
            [ -s "$work/display" ] && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        if [ -s "$work/display" ]; then
            DISPLAY=":$(head -n1 "$work/display")"
            export DISPLAY
            for _ in $(seq 100); do
                if kill -0 "$pid" 2>/dev/null && xdotool getdisplaygeometry >/dev/null 2>&1; then
                    return 0
                fi
                sleep 0.05
            done
        fi
        echo "Xvfb attempt $attempt did not answer: $(cat "$work/xvfb.log")" >&2
        kill "$pid" 2>/dev/null || true
    done
    fail "Xvfb did not start"
}

# Prints the id of the first visible window whose name matches PATTERN, waiting up to TRIES
# times DELAY seconds for it; prints nothing when none appears.
find_window() {
    local pattern=$1 tries=${2:-200} delay=${3:-0.05} id="" _
    for _ in $(seq "$tries"); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && break
        sleep "$delay"
    done
    echo "$id"
}
