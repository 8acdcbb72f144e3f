/*
 * Switches registered effects on and off by their distance from the main camera. Add puts a handle
 * in the list, and on every tenth frame OnFrame drops the handles that have gone null, measures
 * the rest and passes each to Switch. The shared handle is filled by Instance on demand and
 * cleared by OnDestroy, so a later call makes a new component.
 */
#include "scene/quality/XSceneEffectLODGrop.h"

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "scene/quality/XSceneEffectLOD.h"

namespace xgame {

void XSceneEffectLODGrop::Describe(engine::TypeBuilder<XSceneEffectLODGrop>& type) {
    using G = XSceneEffectLODGrop;
    type.Property<&G::Instance>("instance")
        .Property<&G::GetCount>("count")
        .Method<&G::Add>("Add(effect)")
        .Method<&G::Remove>("Remove(effect)");
}

XSceneEffectLODGrop& XSceneEffectLODGrop::Instance() {
    if (!s_Instance) {
        s_Instance =
            &engine::SceneNode::Create("XSceneEffectLODGrop")->AddComponent<XSceneEffectLODGrop>();
    }
    return *s_Instance;
}

void XSceneEffectLODGrop::Add(XSceneEffectLOD* effect) {
    if (effect) m_Items.Add(engine::Ref<XSceneEffectLOD>(effect));
}

void XSceneEffectLODGrop::Remove(XSceneEffectLOD* effect) {
    const engine::Ref<XSceneEffectLOD> item(effect);
    m_Items.RemoveIf([&](const engine::Ref<XSceneEffectLOD>& other) { return other == item; });
}

int XSceneEffectLODGrop::GetCount() const {
    int count = 0;
    // A destroyed effect keeps its null handle in the list until the next walk, so the list's size
    // could be too high.
    for (const auto& item : m_Items) count += item ? 1 : 0;
    return count;
}

void XSceneEffectLODGrop::OnFrame() {
    if (engine::Time::FrameCount() % kTickFrames != 0) return;
    const engine::Ref<engine::Camera> camera = engine::Camera::GetMain();
    if (!camera) return;
    // Nothing takes a destroyed effect out, so the walk does.
    m_Items.RemoveIf([](const engine::Ref<XSceneEffectLOD>& item) { return !item; });
    for (const auto& item : m_Items) {
        // Checked again for each item, because switching an earlier effect can run scripts that
        // destroy a later one or the camera.
        if (!item || !item->IsActiveOriginal() || !camera) continue;
        const float distance = engine::Vector3::Distance(camera->GetTransform().GetPosition(),
                                                         item->GetOwnTransform().GetPosition());
        Switch(item, distance);
    }
}

void XSceneEffectLODGrop::Switch(const engine::Ref<XSceneEffectLOD>& effect, float distance) {
    const bool inRange = distance <= effect->distance;
    engine::SceneNode& node = effect->GetNode();
    // Nothing happens while the state stays the same, so the particle budget is set on coming into
    // range and not on later ticks. The limit itself is in range: with a distance of 30, 30 is on
    // and 30.1 is off.
    if (inRange == node.IsActiveSelf()) return;
    node.SetActive(inRange);
    // Only running particle systems take a budget, so the effect is woken first.
    if (inRange && effect) effect->AdjustmentMaxPartice(distance);
}

void XSceneEffectLODGrop::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

}  // namespace xgame
