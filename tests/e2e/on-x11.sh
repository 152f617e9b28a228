#!/usr/bin/env bash
# Runs test programs once more on X11: an Xvfb of their own and Qt's xcb platform, whose
# keyboard brings X11's key bindings (Ctrl+U clears a line, Ctrl+K its end) that Qt's
# offscreen platform, where the programs run otherwise, does not have.
# Usage: on-x11.sh PROGRAM...
set -euo pipefail
# shellcheck source=tests/e2e/xserver.sh
. "$(dirname "$0")/xserver.sh"
private_session
start_xserver
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

failed=()
for program in "$@"; do
    "$program" --gtest_brief=1 || failed+=("$(basename "$program")")
done
[ ${#failed[@]} -eq 0 ] || fail "on X11: ${failed[*]}"
echo "on X11: $# programs passed"
