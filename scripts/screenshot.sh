#!/usr/bin/env bash
# Makes resources/screenshot-main.png: the main window after a short calculation, started in
# its own Xvfb with a temporary HOME. Usage: scripts/screenshot.sh <path to quillon>
set -euo pipefail
cd "$(dirname "$0")/.."
app=${1:-build/app/app/quillon}
work=$(mktemp -d)
trap 'kill $app_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" HOME="$work" XDG_CONFIG_HOME="$work/.config"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
"$app" >/dev/null 2>&1 &
app_pid=$!
win=$(xdotool search --sync --onlyvisible --name '^Quillon Pro$' | head -n1)
sleep 0.8
xdotool type --delay 40 '2+3*4'
xdotool key Return
xdotool type --delay 40 '1234.5/7'
xdotool key Return
xdotool key F7
sleep 0.5
import -window "$win" resources/screenshot-main.png
echo "wrote resources/screenshot-main.png"
