# Shared by ./play and ./check, which source it from the top of the checkout.

say() { printf '==> %s\n' "$*" >&2; }

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

needed_packages() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' scripts/packages.txt; }

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    needed_packages | grep -vxF -e "$installed" || true
}

is_debian_12() { [[ -r /etc/os-release ]] && (. /etc/os-release && [[ ${ID-} == debian && ${VERSION_ID-} == 12 ]]); }

install_packages() {
    is_debian_12 || return 0
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} > 0)) || return 0

    local by_hand="As root, run: apt-get install ${missing[*]}"
    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Mippo needs packages that only root can install." "$by_hand"
        # Ask for the password once, up front, so that a refusal is not taken for a failed download.
        sudo true || fail "sudo would not install the packages." "$by_hand"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update || say "Could not refresh the package lists; trying with those at hand"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" ||
        fail "Installing the packages failed; apt-get says why above."
}

give_up() {
    is_debian_12 && fail "$1"
    fail "$1" "Packages are installed for you only on Debian 12. On this system Mippo needs the equivalents of:" \
        "$(needed_packages | xargs | fold -s -w 100)"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    # A build folder remembers where its checkout was, so one that has been moved starts afresh.
    if [[ ! -f $folder/build.ninja ]] || ! grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$folder/CMakeCache.txt"; then
        say "Configuring $folder"
        cmake --preset "$preset" --fresh --log-level=WARNING || give_up "Configuring failed."
    fi
    say "Building ${*:-everything} in $folder"
    cmake --build "$folder" --target "${@:-all}" || give_up "The build failed."
}
