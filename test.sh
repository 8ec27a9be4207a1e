#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under the offscreen platform.
set -euo pipefail
QUORVA_ROOT="$(cd "$(dirname "$0")" && pwd)"
. "$QUORVA_ROOT/scripts_common.sh"
quorva_install
quorva_build "$QUORVA_ROOT/build" -DQUORVA_TESTS=ON -DQUORVA_BENCH=ON -DQUORVA_WERROR=ON
export QT_QPA_PLATFORM=offscreen
cd "$QUORVA_ROOT/build"
ctest --output-on-failure -j"$(nproc)" "$@"
