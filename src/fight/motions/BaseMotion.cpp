/*
 * Gives motions their shared state: the transform to move, its node and the `mEnable` flag. The
 * base `Update` moves nothing; derived motions override it.
 */
#include "fight/motions/BaseMotion.h"

#include <stdexcept>

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"

namespace xgame::fight {

void BaseMotion::Describe(engine::TypeBuilder<BaseMotion>& type) {
    type.Constructor<engine::Transform*>("transform")
        .Method<&BaseMotion::Update>("Update(deltaTime, time)")
        .Method<&BaseMotion::Stop>("Stop")
        .Method<&BaseMotion::Clean>("Clean")
        .Field<&BaseMotion::mEnable>("mEnable");
}

BaseMotion::BaseMotion(engine::Transform* transform)
    : mTransform(transform), sceneNode(transform ? &transform->GetNode() : nullptr) {}

void BaseMotion::Update(float, float) {}

void BaseMotion::Stop() {
    mEnable = false;
}

void BaseMotion::Clean() {
    // Must come before the transform is released: the call is virtual, and `BeatFlyMotion::Stop`
    // still writes a height to the transform.
    Stop();
    mTransform = nullptr;
    sceneNode = nullptr;
}

engine::Transform& BaseMotion::Required() const {
    if (!mTransform) throw std::logic_error("the motion's transform has been cleared");
    return *mTransform;
}

}  // namespace xgame::fight
