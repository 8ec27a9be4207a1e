# Shared by run.sh and test.sh: installs what a fresh Debian 12 machine lacks, then builds.
# Sourced, not run.

QUORVA_PACKAGES="g++ cmake make pkg-config qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev \
libsqlite3-dev libcanberra-dev libgtest-dev libgmock-dev fonts-dejavu-core fonts-urw-base35 poppler-utils"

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

quorva_configure() {
    local dir="$1"; shift
    # ccache, where a developer has it, makes rebuilds in several checkouts cheap.
    local launcher=()
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$QUORVA_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >&2 || return 1
}

quorva_build() {
    quorva_configure "$@" || return 1
    cmake --build "$1" -j"$(nproc)" >&2 || return 1
}

# Checks that every package configuration CMake loaded from the system (the *_DIR entries of
# the build's cache) comes from a package of the list or from a package one of them depends on
# (Depends or Pre-Depends, followed through; a Recommends is not installed by quorva_install).
# A config that only a recommended package brings works here and fails on a fresh machine.
# Prints the packages to add to the list and returns 1 when any is missing.
# Usage: quorva_check_packages BUILD_DIR [PACKAGE_LIST]
quorva_check_packages() {
    local cache="$1/CMakeCache.txt" list="${2:-$QUORVA_PACKAGES}"
    [ -f "$cache" ] || { echo "No CMake cache in $1" >&2; return 1; }
    command -v dpkg-query >/dev/null 2>&1 || { echo "dpkg-query not found: package check skipped" >&2; return 0; }

    # The config files CMake read: <Name>Config.cmake or <name>-config.cmake in each *_DIR.
    local configs=() name dir file
    while IFS='=' read -r name dir; do
        name="${name%%:*}"; name="${name%_DIR}"
        case "$dir" in /usr/*|/lib/*|/opt/*) ;; *) continue ;; esac
        for file in "$dir/${name}Config.cmake" "$dir/$(echo "$name" | tr '[:upper:]' '[:lower:]')-config.cmake"; do
            [ -f "$file" ] && { configs+=("$file"); break; }
        done
    done < <(grep -E '^[A-Za-z0-9_]+_DIR:[A-Z]+=' "$cache")
    [ ${#configs[@]} -eq 0 ] && return 0

    # Owners of the config files, as "package path" lines (a file owned by no package is
    # a hand install, which no list can name).
    local owners
    owners="$(dpkg -S "${configs[@]}" 2>/dev/null | sed -E 's/^([^:, ]+)[^:]*(:[a-z0-9]+)?: (.*)$/\1 \3/')"

    # The hard dependency closure of the list over the installed packages; a virtual package
    # (qt6-charts-dev) stands for its installed provider, and an alternative ("a | b") for
    # the first installed package that satisfies it.
    local missing
    missing="$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}|${Pre-Depends}, ${Depends}\n' 2>/dev/null |
        awk -F'|' -v list="$list" -v owners="$owners" '
        function bare(s) { gsub(/\([^)]*\)/, "", s); gsub(/:[a-z0-9]+/, "", s); gsub(/[ \t]/, "", s); return s }
        $1 ~ /^ii/ {
            installed[$2] = 1; deps[$2] = $4
            n = split($3, p, ","); for (i = 1; i <= n; i++) { v = bare(p[i]); if (v != "" && !(v in provider)) provider[v] = $2 }
        }
        END {
            n = split(list, start, /[ \t\n]+/)
            for (i = 1; i <= n; i++) {
                v = start[i]
                if (v != "") queue[++tail] = (v in installed || !(v in provider)) ? v : provider[v]
            }
            for (head = 1; head <= tail; head++) {
                pkg = queue[head]
                if (pkg in seen) continue
                seen[pkg] = 1
                g = split(deps[pkg], groups, ",")
                for (i = 1; i <= g; i++) {
                    a = split(groups[i], alts, "|"); pick = ""
                    for (j = 1; j <= a && pick == ""; j++) {
                        v = bare(alts[j])
                        if (v in installed) pick = v; else if (v in provider) pick = provider[v]
                    }
                    if (pick != "" && !(pick in seen)) queue[++tail] = pick
                }
            }
            m = split(owners, lines, "\n")
            for (i = 1; i <= m; i++) {
                split(lines[i], f, " ")
                if (f[1] != "" && !(f[1] in seen) && !(f[1] in reported)) { reported[f[1]] = 1; print f[1] " (" f[2] ")" }
            }
        }')"
    [ -z "$missing" ] && return 0
    echo "CMake loaded package configurations from packages quorva_install does not install:" >&2
    echo "$missing" | sed 's/^/  /' >&2
    echo "Add to QUORVA_PACKAGES in scripts_common.sh: $(echo "$missing" | cut -d' ' -f1 | tr '\n' ' ')" >&2
    return 1
}
