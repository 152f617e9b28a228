#!/usr/bin/env bash
# End-to-end test of the global hot key on X11: the calculator in its own Xvfb grabs
# Ctrl+Alt+M on the root window; with another window focused, the key (with and without Num
# Lock) brings the calculator back to the focus. (Caps Lock is grabbed too, but xdotool types
# a letter under Caps Lock with Shift added, so it cannot send that combination.) A second calculator on the same
# display cannot have the key and says so on its paper trail, and goes on calculating.
# Usage: hotkey.sh <path to quillon>
set -euo pipefail
app=$1
# shellcheck source=tests/e2e/xserver.sh
. "$(dirname "$0")/xserver.sh"
private_session
start_xserver
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" LC_ALL=C.UTF-8 LANG=C.UTF-8
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
mkdir -p "$XDG_CONFIG_HOME/QuillonPro"
# No start-up lines, so the trail holds only what this test causes.
printf '[Defaults]\nInitial=0\nPaper Visible=1\nStart Display=0\n' \
    >"$XDG_CONFIG_HOME/QuillonPro/$(id -un).cfg"

# Starts the calculator; prints the id of its window once mapped. Run in a command
# substitution, so its process id goes to $work/pidN for the caller to register.
start_app() {
    "$app" >"$work/app$1.log" 2>&1 &
    local pid=$! before=$2 win=""
    echo "$pid" >"$work/pid$1"
    for _ in $(seq 3000); do
        win=$(xdotool search --onlyvisible --name '^Quillon Pro$' 2>/dev/null | grep -vx "$before" |
            head -n1 || true)
        [ -n "$win" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended at start: $(cat "$work/app$1.log")"
        sleep 0.01
    done
    [ -n "$win" ] || fail "no window mapped within 30 s"
    sleep 0.8 # the start-up work
    echo "$win"
}

first=$(start_app 1 none)
register_pid "$(cat "$work/pid1")"

# Another window takes the focus.
xev -name other >/dev/null 2>&1 &
pids+=($!)
other=$(find_window '^other$' 500 0.01)
[ -n "$other" ] || fail "no second window"

focused() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
wait_focus() {
    for _ in $(seq 200); do
        focused "$1" && return 0
        sleep 0.01
    done
    return 1
}

for locks in "" "Num_Lock"; do
    xdotool windowfocus --sync "$other"
    focused "$other" || fail "the other window did not take the focus"
    for lock in $locks; do xdotool key "$lock"; done
    xdotool key ctrl+alt+m
    wait_focus "$first" || fail "Ctrl+Alt+M with [${locks:-no locks}] did not bring the calculator back"
    for lock in $locks; do xdotool key "$lock"; done # locks off again
    echo "Ctrl+Alt+M with [${locks:-no locks}]: calculator focused"
done

# A second calculator cannot register the key the first one holds.
second=$(start_app 2 "$first")
register_pid "$(cat "$work/pid2")"
xdotool windowfocus --sync "$second"
xdotool type --delay 20 '6*7'
xdotool key Return
xdotool key F4 # the whole trail to the clipboard
sleep 0.3
trail=$(xclip -selection clipboard -o 2>/dev/null || true)
echo "$trail" | grep -q 'Hot key Ctrl+Alt+M could not be registered' ||
    fail "the second calculator did not report the taken hot key; trail: $trail"
[ "$(echo "$trail" | grep -c 'Hot key')" = 1 ] || fail "reported more than once: $trail"
echo "$trail" | grep -q '42' || fail "the second calculator stopped calculating: $trail"
echo "second calculator: the taken hot key reported once on its trail"
