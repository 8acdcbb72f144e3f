/*
 * Compares two emoji meshes corner by corner, without a tolerance.
 */
#include "ui/text/emoji/MeshInfo.h"

#include <algorithm>

namespace xgame::XGUI::EmojiText {

bool MeshInfo::Equals(const MeshInfo& other) const {
    const auto same3 = [](const engine::Vector3& a, const engine::Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    };
    const auto same2 = [](const engine::Vector2& a, const engine::Vector2& b) {
        return a.x == b.x && a.y == b.y;
    };
    // Different lengths are unequal too. A NaN never equals itself, so a mesh holding one always
    // counts as changed.
    return std::ranges::equal(vertices, other.vertices, same3) &&
           std::ranges::equal(uvs, other.uvs, same2);
}

}  // namespace xgame::XGUI::EmojiText
