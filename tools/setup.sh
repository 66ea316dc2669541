# Shared by play.sh, test.sh and .ci/run. Source it; it changes no directory.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs what is missing of one section of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have what packages.txt lists." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(awk -v wanted="[$1]" '/^\[/ { inside = $0 == wanted } inside && /^[a-z]/' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Run this again as root, or install them first (apt-get install ${missing[*]})." >&2
        return 1
    fi
    echo "Installing the Debian packages that are missing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [cmake --build options]
build() {
    local preset=$1
    shift
    (
        cd "$root"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
        cmake --build --preset "$preset" "$@"
    ) >&2
}

# run_tests PRESET [ctest options]
run_tests() {
    (cd "$root" && ctest --parallel "$(nproc)" --preset "$@")
}
