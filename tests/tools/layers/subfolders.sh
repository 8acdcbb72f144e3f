#!/usr/bin/env bash
# Usage: subfolders.sh CHECK-LAYERS
# A folder's sub-folders may have rows of their own: then a file inside fight/assets/ that
# includes the fight's root is refused, while the root may include the assets.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
src=$tree/src
mkdir -p "$src/fight/assets"
printf 'fight\nfight/assets\n' >"$src/layers.txt"
touch "$src/fight/MapFtingPro.h" "$src/fight/assets/MapftingAssets.h"
echo '#include "fight/assets/MapftingAssets.h"' >"$src/fight/MapFtingPro.cpp"
echo '#include "fight/MapFtingPro.h"' >"$src/fight/assets/MapftingEffectsAssets.cpp"

if output=$("$check" "$src" 2>&1); then
    echo "check-layers passed the fight's assets including the fight's root"
    exit 1
fi
expected="src/fight/assets/MapftingEffectsAssets.cpp: fight/assets may not include fight/MapFtingPro.h"
[ "$output" = "$expected" ] || { echo "check-layers said: $output"; exit 1; }

rm "$src/fight/assets/MapftingEffectsAssets.cpp"
"$check" "$src"
