#pragma once

#include <string>
#include <vector>

#include "engine/script/Describable.h"

namespace engine {
class SceneNode;
}

namespace test {

/// The small game beside this file, with effect templates, installed as the asset service finds
/// it after start-up.
struct EffectGame {
    static void Describe(engine::TypeBuilder<EffectGame>& type);

    static void Install();
    /// The references the asset cache counts on the asset.
    static int CountReferences(const std::string& assetName);
    /// The particle limits of the node's particle systems, active or not, in the order met.
    static std::vector<int> Limits(engine::SceneNode& effect);
};

}  // namespace test
