#pragma once

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::XGUI {

/// One item of a list: the data row it shows, and the object that shows it. Scripts key their
/// state for an item by `instanceID`, which stays with the object when it shows another row.
class ListItemRenderer : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<ListItemRenderer>& type);

    void SetData(int index, const engine::Ref<engine::SceneNode>& sceneNode);
    /// Destroys its object, at the end of the frame.
    void Destroy();
    /// Hands the object back to a pool: deactivated, or left active far out of sight.
    void Park(bool deactivate, engine::Vector3 parking);

    int GetIndex() const { return m_Index; }
    int GetInstanceID() const { return m_InstanceID; }
    const engine::Ref<engine::SceneNode>& GetSceneNode() const { return m_SceneNode; }
    const engine::Ref<engine::Transform>& GetTransform() const { return m_Transform; }
    bool HasObject() const { return static_cast<bool>(m_SceneNode); }

    /// Where a list means to place it; a list that waits to make the object keeps it here.
    engine::Vector2 offset;

protected:
    int m_Index = 0;
    int m_InstanceID = 0;
    engine::Ref<engine::SceneNode> m_SceneNode;
    engine::Ref<engine::Transform> m_Transform;
};

}  // namespace xgame::XGUI
