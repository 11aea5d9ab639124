# Shared by ./play and ./check, which source it from the top of the project.

install_missing_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v '^#\|^$' tools/packages.txt)
    if ! command -v apt-get >/dev/null; then
        [ -d build ] || echo "This is not Debian. Make sure that you have what it calls: ${wanted[*]}"
        return
    fi

    for package in "${wanted[@]}"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "$2"}
}
