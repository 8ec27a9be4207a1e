# Shared by run.sh and test.sh: installs what a fresh Debian 12 machine lacks, then builds.
# Sourced, not run.

QUORVA_PACKAGES="g++ cmake make pkg-config qt6-base-dev qt6-base-dev-tools libqt6charts6-dev libqt6opengl6-dev libgl-dev \
libsqlite3-dev libgtest-dev libgmock-dev fonts-dejavu-core fonts-urw-base35 poppler-utils"

quorva_install() {
    local missing=()
    for p in $QUORVA_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}" >&2
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq >&2 && apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 || {
            echo "apt-get install failed" >&2; return 1; }
    else
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
}

quorva_build() {
    local dir="$1"; shift
    # ccache, where a developer has it, makes rebuilds in several checkouts cheap.
    local launcher=()
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$QUORVA_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >&2 || return 1
    cmake --build "$dir" -j"$(nproc)" >&2 || return 1
}
