#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/script/Describable.h"

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::XGUI {

/// The row template of one layer of a tree, and the gap after each of its rows.
struct ListTreeObj {
    static void Describe(engine::TypeBuilder<ListTreeObj>& type);

    /// The template's size, read once.
    engine::Vector2 GetSize();
    engine::Transform* GetTransform();

    engine::Ref<engine::SceneNode> templateNode;
    engine::Vector2 gap;

private:
    engine::Vector2 m_Size;
    engine::Ref<engine::Transform> m_Rect;
};

}  // namespace xgame::XGUI
