#pragma once

#include <string>

#include "engine/script/Describable.h"

namespace engine {
class Transform;
}

namespace test {

/// The small game beside this file, with floating-text templates, and the entities' head anchors
/// that the game entities would register.
struct TextGame {
    static void Describe(engine::TypeBuilder<TextGame>& type);

    static void Install();
    static void SetHeadAnchor(const std::string& combineId, engine::Transform* anchor);
};

}  // namespace test
