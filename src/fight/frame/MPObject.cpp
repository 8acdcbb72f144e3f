/*
 * Keeps an object in the fight's frame list and moves its transform on request. `Live` registers a
 * callback that runs `Update`, and `updateNum` holds the id that `RemoveFrame` later hands back to
 * take it out. The helpers that touch the transform go through `Moved`, which throws when there is
 * none, so `transform` has to be set before they are called. Several of them also leave their last
 * argument in `point1` or `quaA`.
 */
#include "fight/frame/MPObject.h"

#include <memory>
#include <stdexcept>

#include "core/fight/FightCallUtil.h"
#include "core/fight/FtTime.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"

namespace xgame::fight {

using engine::Quaternion;
using engine::Vector3;
using XGame::Fight::Util::FightFrameUtil;

// The exposed names are independent of the C++ ones: `transform` goes out as `mtransfrom` and
// `OffsetPosition` as `OffSetPos`. Scripts depend on the strings, so renaming a member must leave
// them as they are.
void MPObject::Describe(engine::TypeBuilder<MPObject>& type) {
    type.Field<&MPObject::transform>("mtransfrom")
        .Field<&MPObject::sceneNode>("sceneNode")
        .Field<&MPObject::point1>("point1")
        .Field<&MPObject::quaA>("quaA")
        .Property<&MPObject::updateNum>("updateNum")
        .Method<&MPObject::SetScale>("SetScale(x, y, z)")
        .Method<&MPObject::Update>("Update(deltaTime, time)")
        .Method<&MPObject::Dead>("Dead")
        .Method<&MPObject::Live>("Live(lanuchUpdate)")
        .Method<&MPObject::Dispose>("Dispose")
        .Method<&MPObject::GetPosition>("GetPosition")
        .Method<&MPObject::SetPosition>("SetPosition(x, y, z, isLocal)")
        .Method<&MPObject::GetRotation>("GetRotation")
        .Method<&MPObject::EulerAnglesY>("EulerAnglesY")
        .Method<&MPObject::GetForward>("GetForward")
        .Method<&MPObject::SetRotationV>("SetRotationV(x, y, z, isLocal)")
        .Method<&MPObject::SetRotation>("SetRotation(x, y, z, w, isLocal)")
        .Method<&MPObject::SlerpRotation>("SlerpRotation(x, y, z, w, speed)")
        .Method<&MPObject::LookAt>("LookAt(x, y, z, isLocal)")
        .Method<&MPObject::LookAtDir>("LookAtDir(x, y, z)")
        .Method<&MPObject::TransformPoint>("TransformPoint(x, y, z)")
        .Method<&MPObject::LookAtForward>("LookAtForward")
        .Method<&MPObject::OffsetPosition>("OffSetPos(x, y, z)")
        .Method<&MPObject::RemoveFrame>("RemoveFrame");
}

engine::Transform& MPObject::Moved() const {
    if (!transform) throw std::logic_error("the object's transform has been cleared or destroyed");
    return *transform;
}

void MPObject::SetScale(float x, float y, float z) {
    Moved().SetLocalScale({x, y, z});
}

// `Dead` and `Dispose` may follow one another in either order or be repeated, because
// `RemoveFrame` does nothing once `updateNum` is 0.
void MPObject::Dead() {
    RemoveFrame();
}

void MPObject::Live(bool lanuchUpdate) {
    // A second registration would overwrite the first id, and that callback could then no longer
    // be removed. False does not unregister; it merely skips joining.
    if (updateNum != 0 || !lanuchUpdate) return;
    // The list holds the object: one that only the fight steps lives on until it leaves.
    const auto self = engine::Share(*this);
    updateNum = FightFrameUtil::Instance().AddEvent(
        [self](float deltaTime, float time) { self->Update(deltaTime, time); }, false);
}

void MPObject::Dispose() {
    RemoveFrame();
}

void MPObject::RemoveFrame() {
    if (updateNum == 0) return;
    // The id is zeroed before `Remove` runs, and no member is touched afterwards: dropping the
    // callback may release the last reference to this object.
    FightFrameUtil::Instance().Remove(std::exchange(updateNum, 0));
}

float MPObject::GetPosition(float& y, float& z) const {
    const Vector3 position = Moved().GetPosition();
    y = position.y;
    z = position.z;
    return position.x;
}

void MPObject::SetPosition(float x, float y, float z, bool isLocal) {
    // Fetched first, so that a missing transform throws before `point1` changes.
    engine::Transform& moved = Moved();
    point1 = {x, y, z};
    isLocal ? moved.SetLocalPosition(point1) : moved.SetPosition(point1);
}

float MPObject::GetRotation(float& y, float& z, float& w) const {
    const Quaternion rotation = Moved().GetRotation();
    y = rotation.y;
    z = rotation.z;
    w = rotation.w;
    return rotation.x;
}

float MPObject::EulerAnglesY() const {
    return Moved().GetEulerAngles().y;
}

float MPObject::GetForward(float& y, float& z) const {
    const Vector3 forward = Moved().GetForward();
    y = forward.y;
    z = forward.z;
    return forward.x;
}

void MPObject::SetRotationV(float x, float y, float z, bool isLocal) {
    engine::Transform& moved = Moved();
    isLocal ? moved.SetLocalEulerAngles({x, y, z}) : moved.SetEulerAngles({x, y, z});
}

void MPObject::SetRotation(float x, float y, float z, float w, bool isLocal) {
    engine::Transform& moved = Moved();
    quaA = {x, y, z, w};
    isLocal ? moved.SetLocalRotation(quaA) : moved.SetRotation(quaA);
}

void MPObject::SlerpRotation(float x, float y, float z, float w, float speed) {
    engine::Transform& moved = Moved();
    quaA = {x, y, z, w};
    // Each call covers a share of the turn that is left, so repeated calls slow down near the
    // goal. A frame time of 0.02 with a speed of 5 gives 0.1, a tenth of the remaining turn.
    moved.SetRotation(Quaternion::Slerp(moved.GetRotation(), quaA,
                                        XGame::Fight::Util::FtTime::s_DeltaTime * speed));
}

void MPObject::LookAt(float x, float y, float z, bool isLocal) {
    engine::Transform& moved = Moved();
    // For an object at height 2, the point (5, 0, 5) becomes (5, 2, 5), which is also what
    // `point1` keeps.
    if (isLocal) y = moved.GetPosition().y;
    point1 = {x, y, z};
    moved.LookAt(point1);
}

void MPObject::LookAtDir(float x, float y, float z) {
    engine::Transform& moved = Moved();
    point1 = {x, y, z};
    // The direction is turned into a point ahead of the object: from (2, 0, 3), the direction (0,
    // 0, 1) gives (2, 0, 4). `point1` keeps the direction, not that point.
    moved.LookAt(moved.GetPosition() + point1);
}

float MPObject::TransformPoint(float x, float y, float z, float& wy, float& wz) const {
    const Vector3 world = Moved().TransformPoint({x, y, z});
    wy = world.y;
    wz = world.z;
    return world.x;
}

void MPObject::LookAtForward() {
    engine::Transform& moved = Moved();
    moved.LookAt(moved.GetForward());
}

void MPObject::OffsetPosition(float x, float y, float z) {
    engine::Transform& moved = Moved();
    moved.SetPosition(moved.GetPosition() + Vector3(x, y, z));
}

}  // namespace xgame::fight
