#!/usr/bin/env bash
# Usage: install_packages.sh source-folder
# What scripts/install-packages asks apt for on a system that has nothing, from a list of two sections.
set -euo pipefail

script="$1/scripts/install-packages"
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
# Nothing is installed, sudo runs what it is given, and apt-get only notes what it is asked to install.
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
printf '#!/bin/sh\n[ "$1" = update ] || echo "$@" >>"%s/asked"\n' "$stubs" >"$stubs/apt-get"
chmod +x "$stubs"/*
cat >"$stubs/list" <<'LIST'
# Two packages for the game, and one for its tests
# Game
game-one game-two # a comment is no package
# Tests
test-one
LIST

asked() {
    rm -f "$stubs/asked"
    PATH="$stubs:$PATH" "$script" "$stubs/list" "$@" >/dev/null || { echo failed; return; }
    cat "$stubs/asked" 2>/dev/null || true
}
expect() {
    local got
    got=$(asked "${@:2}")
    [[ $got == "$1" ]] || { echo "For sections '${*:2}': expected '$1', got '$got'" >&2; exit 1; }
}
install="install -y -qq --no-install-recommends"
expect "$install game-one game-two" Game
expect "$install test-one" Tests
expect "$install game-one game-two test-one" Tests Game
expect "$install game-one game-two test-one"
# A misspelt section would install nothing and look fine.
expect "failed" Gmae
