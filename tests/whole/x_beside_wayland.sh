#!/usr/bin/env bash
# Usage: scripts/with-display x_beside_wayland.sh build-folder
# On a Wayland desktop that lends an X display, the game shows itself there, and says nothing as it starts.
set -euo pipefail

home=$(mktemp -d)
trap 'kill "$game" 2>/dev/null; wait; rm -rf "$home"' EXIT
# Its files go to folders of its own, whatever the caller's are. No compositor answers at its Wayland display:
# a game that tried Wayland first would say so, with or without Qt's plugin.
env -u QT_QPA_PLATFORM HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" \
    WAYLAND_DISPLAY=wayland-nowhere XDG_SESSION_TYPE=wayland LANG=C.UTF-8 LANGUAGE=en \
    "$1/bin/pairlume" 2>"$home/said" &
game=$!
timeout 60 xdotool search --sync --onlyvisible --name '^About Pairlume$' >/dev/null ||
    { echo "The game did not show itself on the X display" >&2; exit 1; }
[[ ! -s $home/said ]] || { echo "The game said as it started: $(<"$home/said")" >&2; exit 1; }
