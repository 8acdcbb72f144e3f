#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace xgame::XGUI::EmojiText {

/// Quads of emoji, four corners each, in the space of the layer that draws them.
struct MeshInfo {
    void Clear() {
        vertices.clear();
        uvs.clear();
    }
    /// Exactly, to the bit, so that a layer is rebuilt only when something moved.
    bool Equals(const MeshInfo& other) const;

    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
};

}  // namespace xgame::XGUI::EmojiText
