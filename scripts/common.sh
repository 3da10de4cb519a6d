# What scripts/run, scripts/test and CI share. To be sourced by bash.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake make ninja-build pkg-config juce-modules-source
                libxcomposite-dev libxcursor-dev libxrender-dev
                libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)

# Installs those of the named Debian packages that are missing. Other systems are left to their owners.
install_packages() {
    command -v dpkg-query >/dev/null || return 0

    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] \
            || missing+=("$package")
    done

    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# Builds a preset of CMakePresets.json. Further arguments go to `cmake --build`.
build() (
    preset=$1
    shift
    cd "$root" || exit
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" || exit
    cmake --build --preset "$preset" --parallel "$(nproc)" "$@"
)
