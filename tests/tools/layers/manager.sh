#!/usr/bin/env bash
# Usage: manager.sh CHECK-LAYERS
# A file inside assets/ that includes the folder's manager is refused, naming both; the manager's
# own source, the folder's registration and a folder above may include it.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
src=$tree/src
mkdir -p "$src/assets/bundles" "$src/launcher"
printf 'launcher\nassets\n' >"$src/layers.txt"
touch "$src/assets/AssetManager.h"
for allowed in assets/AssetManager.cpp assets/AssetTypes.cpp launcher/Launcher.cpp; do
    echo '#include "assets/AssetManager.h"' >"$src/$allowed"
done
echo '#include "assets/AssetManager.h"' >"$src/assets/bundles/Loader.cpp"

if output=$("$check" "$src" 2>&1); then
    echo "check-layers passed a loader that includes its manager"
    exit 1
fi
expected="src/assets/bundles/Loader.cpp: includes assets/AssetManager.h, the manager of its folder"
[ "$output" = "$expected" ] || { echo "check-layers said: $output"; exit 1; }

rm "$src/assets/bundles/Loader.cpp"
"$check" "$src"
