# Shared by ./run and ./test: installs what the build and the tests need, with apt,
# only when something is missing. Sourced, not run.

QUILLON_CORE_PACKAGES=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev
    libbenchmark-dev clang-format)
QUILLON_APP_PACKAGES=(qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    libxcb1-dev libx11-dev qt6-qpa-plugins)
QUILLON_TEST_PACKAGES=(faketime xvfb xauth xdotool xclip x11-utils fonts-dejavu-core
    poppler-utils clang libclang-rt-14-dev desktop-file-utils appstream)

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
