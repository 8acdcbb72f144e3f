#pragma once

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::fight {

/// A small motion that moves one transform when its entity is hit, thrown, buried, dropped or
/// picked up. A start operation enables it; the entity's motion agent then calls `Update` each
/// frame with the fight clock while `mEnable` holds. After `Clean` it moves nothing again.
class BaseMotion : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<BaseMotion>& type);

    explicit BaseMotion(engine::Transform* transform);

    virtual void Update(float deltaTime, float time);
    virtual void Stop();
    /// Stops and lets go of the transform.
    virtual void Clean();

    engine::Ref<engine::Transform> mTransform;
    engine::Ref<engine::SceneNode> sceneNode;
    bool mEnable = false;

protected:
    /// Null once the transform is gone.
    engine::Transform* Moved() const { return mTransform.Get(); }
    /// Throws when the transform is gone, for the start operations that read it.
    engine::Transform& Required() const;
};

}  // namespace xgame::fight
