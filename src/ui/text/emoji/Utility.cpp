/*
 * Converts points with a transform's two matrices, to the world and back. Emoji corners pass
 * through the second on their way from world space into the space of their layer.
 */
#include "ui/text/emoji/Utility.h"

#include "engine/world/Transform.h"

namespace xgame::XGUI::EmojiText {

engine::Vector3 Utility::TransformPoint2World(const engine::Transform& transform,
                                              engine::Vector3 point) {
    return transform.GetLocalToWorld().ProjectPoint(point);
}

engine::Vector3 Utility::TransformWorld2Point(const engine::Transform& transform,
                                              engine::Vector3 point) {
    return transform.GetWorldToLocal().ProjectPoint(point);
}

}  // namespace xgame::XGUI::EmojiText
