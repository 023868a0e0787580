# What ./play and ./test share. They run it from the project's root.

# Installs those of the packages on standard input that are missing. apt's own lines go to a log, which is shown only
# when something fails.
install_packages() {
    local package missing=() sudo=() log size
    while read -r package; do
        [[ -z $package || $package == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    log=${XDG_CACHE_HOME:-$HOME/.cache}/zorvek/packages.log
    mkdir -p "${log%/*}"
    : >"$log"
    # The tests make PostgreSQL clusters of their own: the machine needs none of its own.
    if [[ " ${missing[*]}" == *" postgresql"* && ! -e /etc/postgresql-common/createcluster.conf ]]; then
        "${sudo[@]}" mkdir -p /etc/postgresql-common
        echo 'create_main_cluster = false' | "${sudo[@]}" tee /etc/postgresql-common/createcluster.conf >/dev/null
    fi
    if "${sudo[@]}" apt-get update -qq </dev/null >>"$log" 2>&1; then
        size=$(LC_ALL=C "${sudo[@]}" apt-get install --assume-no --no-install-recommends "${missing[@]}" </dev/null 2>>"$log" |
            sed -n 's/^Need to get \([^ /]* [kMG]*B\).*/\1/p' || true)
        echo "Downloading${size:+ $size and} installing: ${missing[*]}"
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}" </dev/null >>"$log" 2>&1 &&
            return 0
    fi
    tail -n 20 "$log" >&2
    echo "Installing the packages failed; the whole log is in $log" >&2
    return 1
}

# build PRESET FOLDER [TARGET]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    cmake --build "$2" --target "${3:-all}"
}
