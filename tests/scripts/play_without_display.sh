#!/usr/bin/env bash
# Usage: play_without_display.sh source-folder
# Without a display scripts/play says so in one line, and neither installs nor builds anything first. With Wayland
# alone it goes on, and first sees to Qt's plugin for Wayland.
set -euo pipefail

play=$1/scripts/play
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for tool in dpkg-query apt-get sudo cmake ninja; do
    cat >"$stubs/$tool" <<STUB
#!/bin/sh
printf '%s\n' "$tool \$*" >>"$stubs/called"
exit 1
STUB
    chmod +x "$stubs/$tool"
done
# Each stand-in fails, so scripts/play stops at the first thing it runs.
play() {
    rm -f "$stubs/called"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$stubs:$PATH" "$@" "$play" >/dev/null 2>"$stubs/said"
}

if play; then
    echo "scripts/play went on without a display" >&2
    exit 1
fi
[[ ! -e $stubs/called ]] || { echo "scripts/play ran $(xargs <"$stubs/called") first" >&2; exit 1; }
[[ $(wc -l <"$stubs/said") == 1 && $(<"$stubs/said") == *display* ]] ||
    { echo "scripts/play said: $(<"$stubs/said")" >&2; exit 1; }

play WAYLAND_DISPLAY=wayland-0 || true
[[ $(head -n 1 "$stubs/called" 2>/dev/null) == "dpkg-query "*" qt6-wayland" ]] ||
    { echo "With Wayland alone scripts/play said: $(<"$stubs/said")" >&2; exit 1; }
