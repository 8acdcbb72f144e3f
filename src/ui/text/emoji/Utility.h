#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace xgame::XGUI::EmojiText {

/// Carries points between a node's space and the world's, dividing by w.
struct Utility {
    static engine::Vector3 TransformPoint2World(const engine::Transform& transform,
                                                engine::Vector3 point);
    static engine::Vector3 TransformWorld2Point(const engine::Transform& transform,
                                                engine::Vector3 point);
};

}  // namespace xgame::XGUI::EmojiText
