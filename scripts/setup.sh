# Shared by ./play and ./check: the packages that the project needs, and how it is built.

BUILD_PACKAGES=(
    clang-19 lld-19 cmake ninja-build ccache pkgconf
    libglm-dev libfmt-dev libcli11-dev nlohmann-json3-dev libutf8proc-dev
    libsdl2-dev libgles-dev libegl1 libgl1-mesa-dri
    libbullet-dev librecast-dev
    libopenal-dev libvorbis-dev
    libtinygltf-dev libstb-dev libfreetype-dev
    fonts-roboto-unhinted fonts-cmu
)

TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    libclang-rt-19-dev llvm-19 clang-format-19 python3
    xvfb xauth xdotool libegl-mesa0 libglx-mesa0
)

is_debian_12() {
    [[ -r /etc/os-release ]] && (. /etc/os-release && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]])
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "There is no sudo here. Run this as root, then try again: $*" >&2
        return 1
    fi
}

# Installs those of the named packages that are missing. Elsewhere than on Debian 12 it can only name them.
install_packages() {
    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. You need your system's equivalents of:" >&2
        echo "$*" | fold --spaces --width=100 | sed 's/^/    /' >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    update_package_lists
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$PACKAGE_LOCK_SECONDS" \
        install --yes --no-install-recommends "${missing[@]}"
}

# A machine that has just started is often updating itself, and holds the package locks for minutes. apt-get install
# can wait for its lock, but apt-get update gives up at once, so it is tried again while the lock of its lists is held.
PACKAGE_LOCK_SECONDS=600

update_package_lists() {
    local output waited
    for ((waited = 0; ; waited += 10)); do
        output=$(as_root env LC_ALL=C apt-get update 2>&1) && {
            echo "$output"
            return
        }
        if [[ $output != *"Could not get lock"* ]] || ((waited >= PACKAGE_LOCK_SECONDS)); then
            echo "$output" >&2
            return 1
        fi
        echo "Waiting for another program to let go of the package lists" >&2
        sleep 10
    done
}

# Configures a preset, showing CMake's chatter only when it fails.
configure() {
    local output
    output=$(cmake --preset "$1" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}
