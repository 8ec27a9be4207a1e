#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under the offscreen platform.
set -euo pipefail
QUORVA_ROOT="$(cd "$(dirname "$0")" && pwd)"
. "$QUORVA_ROOT/scripts_common.sh"
quorva_install
quorva_configure "$QUORVA_ROOT/build" -DQUORVA_TESTS=ON -DQUORVA_BENCH=ON -DQUORVA_WERROR=ON
# What builds here must build on a fresh machine too: every package CMake used must be installed
# by quorva_install.
quorva_check_packages "$QUORVA_ROOT/build"
cmake --build "$QUORVA_ROOT/build" -j"$(nproc)" >&2
export QT_QPA_PLATFORM=offscreen
cd "$QUORVA_ROOT/build"
ctest --output-on-failure -j"$(nproc)" "$@"
