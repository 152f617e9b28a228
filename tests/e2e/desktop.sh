#!/usr/bin/env bash
# End-to-end test of the desktop calculator: starts the built program in its own Xvfb with a
# temporary HOME, types keys with xdotool, reads the X clipboard with xclip, closes with
# Ctrl+X, checks the preferences file written to disk, starts again and checks that the
# preferences were applied, that the program ends with its window while help is open, and
# that SIGTERM ends it in order, saving the preferences.
# Prints the time from launch to the window being mapped.
# Usage: desktop.sh <path to quillon>
set -euo pipefail
app=$1
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    # shellcheck disable=SC2086
    [ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display of our own.
register_pid() { xvfb_pid="$xvfb_pid $1"; }
# shellcheck source=tests/e2e/xserver.sh
. "$(dirname "$0")/xserver.sh"
start_xserver
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" LC_ALL=C.UTF-8 LANG=C.UTF-8
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
mkdir -p "$HOME"
prefs="$XDG_CONFIG_HOME/QuillonPro/$(id -un).cfg"

start_app() {
    local t0 t1
    t0=$(date +%s%N)
    "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
    win=""
    for _ in $(seq 3000); do
        win=$(xdotool search --onlyvisible --name '^Quillon Pro$' 2>/dev/null | head -n1 || true)
        [ -n "$win" ] && break
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended at start: $(cat "$work/app.log")"
        sleep 0.01
    done
    t1=$(date +%s%N)
    [ -n "$win" ] || fail "no window mapped within 30 s"
    echo "launch to window mapped: $(((t1 - t0) / 1000000)) ms"
    # The start-up work has run once the trail shows its lines; give it a moment.
    sleep 0.5
    xdotool windowfocus --sync "$win" 2>/dev/null || true
}

# Waits up to TENTHS tenths of a second for the program to end, which must be without an
# error; HOW names what ended it.
await_end() {
    local how=$1 tenths=$2 _
    for _ in $(seq $((tenths * 2))); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$app_pid" 2>/dev/null; then fail "$how did not end the program"; fi
    wait "$app_pid" || fail "the program ended with an error after $how: $(cat "$work/app.log")"
    app_pid=""
}

stop_app() {
    xdotool key ctrl+x
    await_end "Ctrl+X" 50
}

clip() { xclip -o -selection clipboard 2>/dev/null || true; }

# First run: no data folder yet.
start_app
xdotool type --delay 40 '2+3*4'
xdotool key Return
xdotool key ctrl+c
sleep 0.3
[ "$(clip)" = "14 " ] || fail "clipboard after 2+3*4 Enter and Ctrl+C: '$(clip)'"

xdotool key F4
sleep 0.3
trail=$(clip | tr -d '\r')
echo "$trail" | grep -qx "Precedence is ON" || fail "trail lacks the start-up line: $trail"
echo "$trail" | grep -qx "14" || fail "trail lacks the result: $trail"
clip | grep -q $'\r$' || fail "trail lines do not end in CR LF"

# The memory keeps 14 across the restart; the decimal places go to 6.
xdotool key F7
for _ in 1 2; do xdotool key Up; done # nothing: the calculator panel has the focus
height_before=$(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, a, "x"); print a[2]}')
xdotool key alt+p
sleep 0.3
stop_app

[ -f "$prefs" ] || fail "no preferences file at $prefs"
grep -qx 'Initial=0' "$prefs" || fail "Initial not written as false"
grep -qx 'Paper Visible=0' "$prefs" || fail "Paper Visible not written"
grep -q '^Memory=14' "$prefs" || fail "Memory not written: $(grep Memory "$prefs")"
grep -qx 'History Count=1' "$prefs" || fail "the result history not written"

# Second run: the preferences apply.
start_app
height_after=$(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, a, "x"); print a[2]}')
[ "$height_after" -lt "$height_before" ] ||
    fail "paper trail still shown after restart ($height_before -> $height_after)"
xdotool key F5
sleep 0.3
[ "$(clip)" = "14 " ] || fail "memory not restored: '$(clip)'"
xdotool type --delay 40 '1/4'
xdotool key KP_Enter
xdotool key ctrl+Insert
sleep 0.3
[ "$(clip)" = "0.25 " ] || fail "clipboard after 1/4: '$(clip)'"

# Help left open does not keep the program running once the calculator is closed.
xdotool key F1
[ -n "$(find_window '^Quillon Pro Help$')" ] || fail "F1 opened no help window"
# The help window takes the focus once it is up; give it back to the calculator.
sleep 0.3
for _ in $(seq 50); do
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$win" ] && break
    sleep 0.1
done
stop_app

# Killed politely (SIGTERM, as a logout without a session manager does): the orderly end, and
# what changed in the run is saved.
start_app
xdotool type --delay 40 '9'
xdotool key F7
# The memory holds 23 before the signal comes (input not yet handled would be dropped).
xdotool key F5
for _ in $(seq 100); do
    [ "$(clip)" = "23 " ] && break
    sleep 0.05
done
[ "$(clip)" = "23 " ] || fail "memory before SIGTERM: '$(clip)'"
kill -TERM "$app_pid"
await_end "SIGTERM" 100
grep -q '^Memory=23' "$prefs" || fail "memory not saved at SIGTERM: $(grep Memory "$prefs")"
echo "desktop end-to-end: OK"
