#!/usr/bin/env bash
# Runs test programs once more on X11: an Xvfb of their own and Qt's xcb platform, whose
# keyboard brings X11's key bindings (Ctrl+U clears a line, Ctrl+K its end) that Qt's
# offscreen platform, where the programs run otherwise, does not have.
# Usage: on-x11.sh PROGRAM...
set -euo pipefail
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

register_pid() { pids+=("$1"); }
# shellcheck source=tests/e2e/xserver.sh
. "$(dirname "$0")/xserver.sh"
start_xserver
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

failed=()
for program in "$@"; do
    "$program" --gtest_brief=1 || failed+=("$(basename "$program")")
done
[ ${#failed[@]} -eq 0 ] || fail "on X11: ${failed[*]}"
echo "on X11: $# programs passed"
