# Shared by ./run and ./test: installs what the build and the tests need, with apt,
# only when something is missing. Sourced, not run.

# Only what the build and the tests use; a test that needs a program (an X server, a tool
# that reads PDF) adds its package here with it. libedit-dev: the header of the line editor
# the CLI's prompt loads at run time (with libedit2, the library itself).
QUILLON_CORE_PACKAGES=(build-essential cmake ninja-build libgtest-dev libgmock-dev
    libbenchmark-dev clang-format libedit-dev)
# The global hot key grabs keys on the X server through Qt's xcb connection.
QUILLON_APP_PACKAGES=(qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libx11-dev
    qt6-qpa-plugins)
# The end-to-end test: an X server of its own, keys typed into the window, the X clipboard
# read back, and a font for the window's text.
# Printing is checked in PDF (poppler-utils); the installed desktop files are validated.
QUILLON_TEST_PACKAGES=(faketime clang libclang-rt-14-dev xvfb xauth xdotool xclip
    fonts-dejavu-core poppler-utils desktop-file-utils appstream)

quillon_missing_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    echo "${missing[@]}"
}

quillon_install() {
    local missing
    missing=$(quillon_missing_packages "$@")
    [ -z "$missing" ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then
            sudo="sudo"
        else
            echo "These packages are missing and there is no sudo to install them: $missing" >&2
            return 1
        fi
    fi
    echo "Installing: $missing"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}
