#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/pack/GameFolder.h"

namespace xgame::pack {

/// A finished bundle.
struct PackedBundle {
    BundleOptions options;
    bool holdsScripts = false;
    std::string bytes;
    uint32_t crc = 0;
    /// Its assets or its scene, in order.
    std::vector<std::string> assetNames;
    /// The sorted indices of all the bundles that it needs, directly or through others.
    std::vector<int> dependencies;
};

/// Packs the game's bundles, in their order. Every asset is loaded as the client would load it,
/// which finds both its mistakes and what it refers to; so all types must have been registered.
std::vector<PackedBundle> PackBundles(const GameFolder& game, engine::Mistakes& mistakes);

}  // namespace xgame::pack
