#!/usr/bin/env bash
# Usage: tests/sample/tour.sh BIN [--debug]
# Plays the sample headless through the programs in BIN and scripts/play, with a script in the
# player's place that walks through every page; with --debug, a debug run in which the script goes
# through the profiler over a few pages instead. Fails on any warning or error in the log.
set -euo pipefail
export XGAME_BIN=$1
client=()
[ "${2-}" = --debug ] && client=(--debug)
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..

game=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$game" "$log"' EXIT
cp -r "$root/sample/." "$game"
mkdir -p "$game/lua/tour"
mv "$game/lua/game/main.lua" "$game/lua/tour/sample.lua"
cp "$here/tour/main.lua" "$game/lua/game/main.lua"
cp "$here/tour/player.lua" "$here/tour/steps.lua" "$here/tour/pages.lua" \
    "$here/tour/debug.lua" "$here/tour/profiler.lua" "$game/lua/tour/"

status=0
# Some 2,000 frames at the client's 30 a second, later on a busy machine or a sanitizer's build.
timeout 150 "$root/scripts/play" "$game" --headless --size 1280x720 ${client[@]+"${client[@]}"} \
    >"$log" 2>&1 || status=$?
cat "$log"
fail() {
    echo "tour: $*"
    exit 1
}
[ "$status" -eq 0 ] || fail "the client ended with the status $status"
# A page that leaves its handlers with the framework when it closes keeps them until Lua closes.
! grep -F 'Lua closes while C++ holds' "$log" || fail "a script's function outlived its page"
grep -q 'tour: done' "$log" || fail "it did not reach its end"
# Going back reopens the page just left. When that reading of its template spans the asset
# manager's release of the bundle (every fifth frame), the release says so and leaves the bundle
# loaded; how often this happens depends only on how busy the machine is.
expected='〉\] WARNING UnloadAssetBundleInternal AssetLoading [^ ]+$'
! grep -E '^(warning|error): |〉\] (WARNING|ERROR) ' "$log" | grep -Ev "$expected" ||
    fail "the log above has warnings or errors"
