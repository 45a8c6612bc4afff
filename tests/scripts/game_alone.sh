#!/usr/bin/env bash
# Usage: game_alone.sh source-folder
# The game alone, as scripts/play configures it, must need neither GoogleTest nor Qt Test.
set -euo pipefail

build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$1" -B "$build" --preset game --log-level=WARNING --no-warn-unused-cli \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >/dev/null
