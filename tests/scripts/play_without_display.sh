#!/usr/bin/env bash
# Usage: play_without_display.sh source-folder
# Without a display scripts/play says so in one line, and neither installs nor builds anything first.
set -euo pipefail

stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for tool in dpkg-query apt-get sudo cmake ninja; do
    printf '#!/bin/sh\necho %s >>"%s/called"\nexit 1\n' "$tool" "$stubs" >"$stubs/$tool"
    chmod +x "$stubs/$tool"
done

if env -u DISPLAY -u QT_QPA_PLATFORM PATH="$stubs:$PATH" "$1/scripts/play" 2>"$stubs/said"; then
    echo "scripts/play went on without a display" >&2
    exit 1
fi
[[ ! -e $stubs/called ]] || { echo "scripts/play ran $(xargs <"$stubs/called") first" >&2; exit 1; }
[[ $(wc -l <"$stubs/said") == 1 && $(<"$stubs/said") == *display* ]] ||
    { echo "scripts/play said: $(<"$stubs/said")" >&2; exit 1; }
