# Shared by ./play, ./test and .ci/run, which source it from the project's root.

say() { echo "==> $*" >&2; }
die() { echo "$(basename "$0"): $*" >&2; exit 1; }

# Installs whichever packages of the given list files are missing.
install_packages() {
    local package missing=() as_root=()
    command -v dpkg-query >/dev/null || die "this needs Debian 12; elsewhere, install packages.txt by hand and use CMake"
    for package in $(sed 's/#.*//' "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "installing packages needs root or sudo"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    if [[ ! -f build/$1/build.ninja ]]; then
        say "Configuring the $1 build; the first one takes several minutes"
        cmake --preset "$1" --log-level=WARNING >&2
    fi
    say "Building ($1)"
    cmake --build --preset "$1" >&2
}
