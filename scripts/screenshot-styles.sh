#!/usr/bin/env bash
# Screenshots of the display styles, each made in its own Xvfb with a temporary HOME whose
# preferences pick the style.
#   scripts/screenshot-styles.sh <path to quillon>            README pictures: "Light Blue"
#                                                             and "New Black" into resources/
#   scripts/screenshot-styles.sh <path to quillon> DIR 0 1 .. the given styles into DIR
set -euo pipefail
cd "$(dirname "$0")/.."
app=${1:-build/app/app/quillon}
if [ $# -ge 2 ]; then
    out=$2
    shift 2
    styles=("$@")
    [ ${#styles[@]} -gt 0 ] || styles=($(seq 0 13))
    name() { printf '%s/style-%02d.png' "$out" "$1"; }
else
    out=resources
    styles=(2 13)
    name() { case $1 in 2) echo resources/screenshot-light.png ;; *) echo resources/screenshot-dark.png ;; esac; }
fi
mkdir -p "$out"

shoot() {
    local style=$1 file=$2 work xvfb_pid app_pid win
    work=$(mktemp -d)
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x900x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    mkdir -p "$work/.config/QuillonPro"
    printf '[Defaults]\nInitial=0\nPaper Visible=1\nWindow Style=%s\n' "$style" \
        >"$work/.config/QuillonPro/$(id -un).cfg"
    DISPLAY=":$(head -n1 "$work/display")" HOME="$work" XDG_CONFIG_HOME="$work/.config" \
        LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$app" >/dev/null 2>&1 &
    app_pid=$!
    export DISPLAY=":$(head -n1 "$work/display")"
    win=$(xdotool search --sync --onlyvisible --name '^Quillon Pro$' | head -n1)
    sleep 0.8
    xdotool type --delay 30 '2+3*4'
    xdotool key Return
    xdotool type --delay 30 '1234.5/7'
    xdotool key Return
    xdotool type --delay 30 's'
    sleep 0.5
    import -window "$win" "$file"
    kill "$app_pid" "$xvfb_pid" 2>/dev/null || true
    wait "$app_pid" "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
    echo "wrote $file"
}

for style in "${styles[@]}"; do shoot "$style" "$(name "$style")"; done
