#!/usr/bin/env bash
# The package check of test.sh against this build's CMake cache: the scripts' own list passes,
# and a list without a package whose configuration CMake loaded fails, naming that package.
# Usage: package_check_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
QUORVA_ROOT="$1"
build="$2"
. "$QUORVA_ROOT/scripts_common.sh"
command -v dpkg-query >/dev/null 2>&1 || { echo "no dpkg on this machine"; exit 77; }
grep -q '^Qt6OpenGL_DIR:PATH=/usr/' "$build/CMakeCache.txt" || { echo "Qt not from system packages"; exit 77; }

failures=0
if ! quorva_check_packages "$build"; then
    echo "FAIL: the scripts' package list does not cover what CMake loaded"
    failures=$((failures + 1))
fi

# Qt Charts needs the Qt OpenGL configuration, which only a recommendation of qt6-base-dev brings.
short_list="$(echo " $QUORVA_PACKAGES " | sed 's/ libqt6opengl6-dev / /')"
if output="$(quorva_check_packages "$build" "$short_list" 2>&1)"; then
    echo "FAIL: a list without libqt6opengl6-dev passed"
    failures=$((failures + 1))
elif ! grep -q 'Add to QUORVA_PACKAGES.*libqt6opengl6-dev' <<<"$output"; then
    echo "FAIL: the message does not name libqt6opengl6-dev:"
    echo "$output"
    failures=$((failures + 1))
fi

# A virtual package name in the list stands for its installed provider.
virtual_list="$(echo " $QUORVA_PACKAGES " | sed 's/ qt6-charts-dev / libqt6charts6-dev /')"
if ! quorva_check_packages "$build" "$virtual_list"; then
    echo "FAIL: the virtual name libqt6charts6-dev was not followed to its provider"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "package check: all cases passed"
exit "$failures"
