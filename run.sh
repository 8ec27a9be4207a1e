#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program.
set -euo pipefail
QUORVA_ROOT="$(cd "$(dirname "$0")" && pwd)"
. "$QUORVA_ROOT/scripts_common.sh"
quorva_install
quorva_build "$QUORVA_ROOT/build" -DQUORVA_TESTS=OFF -DQUORVA_BENCH=OFF -DQUORVA_WERROR=OFF
exec "$QUORVA_ROOT/build/bin/quorva" "$@"
