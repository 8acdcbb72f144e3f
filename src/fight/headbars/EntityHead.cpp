/*
 * Drives one bar's images from a health fraction and places the bar over its target each frame.
 * `SetCurMax` turns two numbers into a fraction for `SetValue`, which sets the main fill and
 * marker at once and can leave the trailing image to `UpdateEx`. `SetTarget` registers the bar
 * with `EntityHeadManager`, whose step then calls `UpdateEx`. That method projects the target
 * through both cameras, or parks the bar at `defualtV` when it should not be seen.
 */
#include "fight/headbars/EntityHead.h"

#include <algorithm>

#include "engine/canvas/graphics/Image.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "fight/agents/ETBoundAgent.h"
#include "fight/frame/UiProjection.h"
#include "fight/headbars/EntityHeadManager.h"
#include "scene/SceneUtil.h"

namespace xgame::fight {

using engine::Vector3;

namespace {

const Vector3 kHiddenPosition{-1000, 0, 0};
/// A value no fraction has, so that the next one always shows.
constexpr float kUnsetValue = -1000;

}  // namespace

void EntityHead::Describe(engine::TypeBuilder<EntityHead>& type) {
    type.Field<&EntityHead::uiCamera>("UICamera")
        .Field<&EntityHead::sceneCamera>("SceneCamera")
        .Field<&EntityHead::target>("target")
        .StoredField<&EntityHead::progressImg>("progress_img")
        .StoredField<&EntityHead::progressTweenImg>("progress_tween_img")
        .StoredField<&EntityHead::progressHitImg>("progress_hit_img")
        .StoredField<&EntityHead::bshow>("bshow")
        .StoredField<&EntityHead::tweenSpeed>("tweenSpeed")
        .StoredField<&EntityHead::duration>("duration")
        .StoredField<&EntityHead::autoSize>("autoSize")
        .StoredField<&EntityHead::minSize>("minSize")
        .StoredField<&EntityHead::defualtSizeDis>("defualtSizeDis")
        .StoredField<&EntityHead::maxShowDistance>("maxShowDistance")
        .Field<&EntityHead::m_ProgressHitTs>("m_progress_hit_ts")
        .Field<&EntityHead::m_ProgressWidth>("m_progress_wdith")
        .Field<&EntityHead::m_Value>("m_value")
        .Field<&EntityHead::m_CurValue>("curValue")
        .Field<&EntityHead::m_MaxValue>("maxValue")
        .Field<&EntityHead::m_Transform>("mtransform")
        .StoredField<&EntityHead::offSet>("offSet")
        .StoredField<&EntityHead::belongType>("belongType")
        .Field<&EntityHead::m_AuSize>("auSize")
        .StoredField<&EntityHead::defualtV>("defualtV")
        .Field<&EntityHead::m_ParentRts>("m_ParentRts")
        .Method<&EntityHead::SetTarget>("SetTarget(trans)")
        .Method<&EntityHead::SetValue>("SetValue(value, isTween)")
        .Method<&EntityHead::SetCurMax>("SetCurMax(cur, max, isTween, force)")
        .Method<&EntityHead::Hide>("Hide")
        .Method<&EntityHead::Show>("Show")
        .Method<&EntityHead::GetParentRTS>("GetParentRTS")
        .Method<&EntityHead::UpdateEx>("UpdateEx(deltaTime, time)");
}

// The width is measured once here, so the marker keeps using it if the image is resized later.
// Without `progressImg` it stays 0 and the marker stays at x = 0.
void EntityHead::OnWake() {
    m_Transform = &GetTransform();
    if (progressHitImg) m_ProgressHitTs = &progressHitImg->GetTransform();
    if (progressImg) m_ProgressWidth = progressImg->GetTransform().GetRect().width;
}

void EntityHead::OnDestroy() {
    // The manager finds the bar by its node's id, so this has to happen while the node can still
    // be reached.
    EntityHeadManager::Instance().RemoveItem(this);
    uiCamera = nullptr;
    sceneCamera = nullptr;
    target = nullptr;
}

void EntityHead::SetTarget(engine::Transform* trans) {
    target = trans;
    if (!trans) {
        EntityHeadManager::Instance().RemoveItem(this);
        return;
    }
    EntityHeadManager::Instance().AddItem(this);
    // Called directly, so the bar is placed in this frame even while the manager is stopped. A
    // hidden bar still returns at once.
    UpdateEx(engine::Time::Delta(), static_cast<float>(engine::Time::Now()));
}

void EntityHead::SetValue(float value, bool isTween) {
    if (value == m_Value) return;
    m_Value = value;
    if (progressImg) progressImg->SetFillAmount(value);
    if (progressTweenImg && !isTween) progressTweenImg->SetFillAmount(value);
    // The marker shows only on a partly filled bar; at exactly 0 or 1 it is switched off.
    if (progressHitImg) progressHitImg->SetEnabled(value != 0 && value != 1);
    if (m_ProgressHitTs && m_ProgressHitTs->HasRect())
        m_ProgressHitTs->SetAnchoredPosition({m_ProgressWidth * value, 0});
}

void EntityHead::SetCurMax(float cur, float max, bool isTween, bool force) {
    if (cur == m_CurValue && max == m_MaxValue) return;
    m_CurValue = cur;
    m_MaxValue = max;
    // Gets past the equality check in `SetValue`. Going from 50 / 100 to 100 / 200 leaves the
    // fraction at 0.5, and without this the images would not be set again.
    if (force) m_Value = kUnsetValue;
    SetValue(max == 0 ? 0 : cur / max, isTween);
}

// The bar stays registered. Clearing `bshow` is what keeps it here, since `UpdateEx` would
// otherwise move it back on the next frame; the trailing image also pauses meanwhile.
void EntityHead::Hide() {
    GetTransform().SetLocalPosition(kHiddenPosition);
    bshow = false;
}

// The parent's origin is only a temporary place: the next `UpdateEx` with a target and a scene
// camera moves the bar.
void EntityHead::Show() {
    GetTransform().SetLocalPosition(Vector3::Zero());
    bshow = true;
}

// The parent is looked up until one with a rectangle is found, and then cached. Moving the bar
// under another parent does not refresh the cache while the old one lives.
engine::Transform* EntityHead::GetParentRTS() {
    if (!m_ParentRts) {
        engine::Transform* parent = GetTransform().GetParent();
        if (parent && parent->HasRect()) m_ParentRts = parent;
    }
    return m_ParentRts.Get();
}

void EntityHead::UpdateEx(float deltaTime, float /*time*/) {
    if (!bshow) return;
    // Runs before the target checks, so the trailing image catches up even on a parked bar or one
    // without a target.
    if (progressTweenImg && progressTweenImg->GetFillAmount() != m_Value) {
        const float fill = progressTweenImg->GetFillAmount();
        // With a `tweenSpeed` of 10 and a frame of 0.02 the share is 0.2: a fill of 1 heading for
        // 0.5 goes to 0.9, then 0.82. The clamp makes a long frame land on the value instead of
        // passing it.
        progressTweenImg->SetFillAmount(
            engine::Lerp(fill, m_Value, engine::Clamp01(tweenSpeed * deltaTime)));
    }
    if (!target || !sceneCamera) return;

    engine::Transform& self = GetTransform();
    // A dead or parked entity's anchor is inactive: its bar goes with it.
    if (!target->GetNode().IsActiveInHierarchy()) {
        self.SetLocalPosition(defualtV);
        return;
    }
    const Vector3 position = target->GetPosition();
    // Without a local player there is nothing to measure from, so only the camera's view counts.
    const engine::Transform* focus = ETBoundAgent::s_FocusTarget.Get();
    const bool near =
        !focus || Vector3::Distance(position, focus->GetPosition()) <= maxShowDistance;
    if (!near || !XGame::Scene::SceneUtil::IsInSceneView(sceneCamera, position)) {
        self.SetLocalPosition(defualtV);
        return;
    }
    self.SetLocalPosition(GetScreenPos());
    if (autoSize && focus) FitSize(*sceneCamera, *focus);
}

// Reads `target` unchecked, so callers must have tested it, as `UpdateEx` does. The projected
// depth is dropped and z is 0.
Vector3 EntityHead::GetScreenPos() {
    engine::Transform* parent = GetParentRTS();
    if (!uiCamera || !parent || !sceneCamera) return defualtV;
    const auto local = ProjectOnRect(*sceneCamera, *uiCamera, *parent, target->GetPosition());
    if (!local) return defualtV;
    return {local->x + offSet.x, local->y + offSet.y, 0};
}

void EntityHead::FitSize(const engine::Camera& camera, const engine::Transform& focus) {
    const Vector3 eye = camera.GetTransform().GetPosition();
    float distance = Vector3::Distance(eye, target->GetPosition());
    if (defualtSizeDis == 0) defualtSizeDis = Vector3::Distance(eye, focus.GetPosition());
    if (distance == 0) distance = 1;
    // With a full-size distance of 10, a target 20 away gets 0.5. At 50 the ratio 0.2 is raised to
    // a `minSize` of 0.3, and at 5 the ratio 2 is cut to 1.
    const float scale = std::min(1.0f, std::max(defualtSizeDis / distance, minSize));
    m_AuSize = {scale, scale, scale};
    GetTransform().SetLocalScale(m_AuSize);
}

}  // namespace xgame::fight
