#!/usr/bin/env bash
# install.sh BUILD_DIR PREFIX: installs BUILD_DIR into PREFIX (emptied first) and checks that
# every file lands in the usual layout, that the desktop entry and the AppStream metainfo
# pass their validators, that the icons have their sizes and that the installed programs run.
set -euo pipefail
build=$1
prefix=$2
app_id=io.github.quillonpro.QuillonPro
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (scripts/deps.sh installs it)" >&2
        exit 1
    }
done

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/quillon
    bin/quillon-cli
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$app_id.svg
    share/quillon/Readme.txt
    share/quillon/whatsnew.txt
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
for program in bin/quillon bin/quillon-cli; do
    [ -x "$prefix/$program" ] || fail "$program is not executable"
done

desktop=$prefix/share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
    # The entry starts an installed program and names the installed icon.
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon_name" = "$app_id" ] || fail "Icon=$icon_name is not the installed icon $app_id"
fi

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_word() {
    od -An -tu1 -j"$2" -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'
}
for size in "${sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || continue
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
        fail "$png is not a PNG"
    w=$(png_word "$png" 16)
    h=$(png_word "$png" 20)
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}, not ${size}x${size}"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" 2>/dev/null ||
    fail "the scalable icon is not an SVG"

# The installed programs run from the prefix.
if [ -x "$prefix/bin/quillon-cli" ]; then
    version=$("$prefix/bin/quillon-cli" --version 2>&1) || fail "installed quillon-cli --version failed"
    echo "$version" | grep -q '[0-9]\.[0-9]' || fail "quillon-cli --version printed: $version"
fi

# The text files are the shipped ones.
for doc in Readme.txt whatsnew.txt; do
    cmp -s "$prefix/share/quillon/$doc" "$(dirname "$0")/../../resources/$doc" ||
        fail "share/quillon/$doc differs from resources/$doc"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "installed into $prefix: ${#expected[@]} files checked"
