/*
 * Plays one effect object over a list item. Init prepares the object once, PlayAnim places it and
 * starts a one-shot timer, and either that timer or StopAnim ends the play through Recycle, which
 * tells the owner and hides the object. Init must come first, because the other methods work on
 * the node and transform it stores.
 */
#include "ui/views/lists/EffectItem.h"

#include "core/nodes/XSortingOrder.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

using engine::Vector2;
using engine::Vector3;

void EffectItem::Describe(engine::TypeBuilder<EffectItem>& type) {
    type.Property<&EffectItem::GetSceneNode>("go")
        .Property<&EffectItem::GetTransform>("trans")
        .Property<&EffectItem::GetTimeLife>("TimeLife")
        .Method<&EffectItem::Recycle>("Recycle")
        .Method<&EffectItem::StopAnim>("StopAnim")
        .Method<&EffectItem::Destroy>("Destroy");
}

void EffectItem::Init(const engine::Ref<engine::SceneNode>& instance) {
    m_SceneNode = instance;
    if (!instance) return;
    m_Transform = &instance->GetTransform().EnsureRect();
    const Vector2 middle(0.5f, 0.5f);
    // With both anchors on one point, the size delta set in PlayAnim is the object's full size,
    // and the centred pivot makes its position that of its middle.
    m_Transform->SetAnchorMin(middle);
    m_Transform->SetAnchorMax(middle);
    m_Transform->SetPivot(middle);
    m_Transform->SetLocalRotation(engine::Quaternion::Identity());
    m_Transform->SetLocalScale(Vector3::One());
    m_XOrder = &instance->AddComponent<XSortingOrder>();
    m_XOrder->SetIsUI(false);
    m_XOrder->SetSortingOrder(1);
    m_XOrder->UpdateSortingOrder();
}

void EffectItem::PlayAnim(float timeLife, const engine::Ref<engine::Transform>& posTransform,
                          engine::Transform& effectRoot,
                          engine::Callback<void(EffectItem&)> onDelayRecycle) {
    m_TimeLife = timeLife;
    if (m_SceneNode) m_SceneNode->SetActive(true);
    if (m_Transform && posTransform) {
        const Vector2 size = posTransform->GetRect().Size();
        // A list item's pivot is its top-left corner; the effect goes over its middle.
        m_Transform->SetLocalPosition(
            effectRoot.InverseTransformPoint(posTransform->GetPosition()) +
            Vector3(size.x * 0.5f, size.y * -0.5f, 0));
        // An item of 200 by 80 puts the effect 100 right of and 40 below the item's corner, at the
        // same size.
        m_Transform->SetSizeDelta(size);
    }
    // A replay cancels the timer of the play before, which would otherwise end this one early.
    DeleteTimer();
    // The timer holds a weak reference, so it neither keeps the item alive nor touches it once it
    // is gone.
    const std::weak_ptr<EffectItem> self = engine::Share(*this);
    m_TimeId = TimerManager::AddTimer(
        [self] {
            if (const auto item = self.lock()) item->Recycle();
        },
        timeLife, 1, 0, true);
    m_OnDelayRecycle = std::move(onDelayRecycle);
}

void EffectItem::Recycle() {
    m_OnDelayRecycle(*this);
    if (m_SceneNode) m_SceneNode->SetActive(false);
}

void EffectItem::StopAnim() {
    DeleteTimer();
    Recycle();
}

void EffectItem::Destroy() {
    DeleteTimer();
    m_OnDelayRecycle.Clear();
    engine::Destroy(m_SceneNode);
}

void EffectItem::DeleteTimer() {
    if (m_TimeId == TimerManager::kNoTimer) return;
    // The id is reset before the call, so a second DeleteTimer returns at once.
    TimerManager::DelTimer(std::exchange(m_TimeId, TimerManager::kNoTimer));
}

}  // namespace xgame::XGUI
