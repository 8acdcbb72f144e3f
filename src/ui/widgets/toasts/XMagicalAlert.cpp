/*
 * Shows queued messages as toasts that fade in and out while their scale pops. ShowAlert appends
 * to m_MsgQueue and calls CheckShow, which shows at most one message per call, and only when the
 * animation lock is free and an item can be taken; until then the message waits in the queue.
 */
#include "ui/widgets/toasts/XMagicalAlert.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Transform.h"
#include "ui/text/XText.h"
#include "ui/widgets/GroupFade.h"

namespace xgame::XGUI {
namespace {

// An item starts at half size, grows to 1.3 in 0.15 s and settles at 1 in a further 0.4 s, so the
// pop lasts 0.55 s.
constexpr engine::Vector3 kPopScale{0.5f, 0.5f, 0.5f};
constexpr float kOvershoot = 1.3f;
constexpr float kGrowSeconds = 0.15f;
constexpr float kSettleSeconds = 0.4f;

}  // namespace

void XMagicalAlert::Describe(engine::TypeBuilder<XMagicalAlert>& type) {
    type.Method<static_cast<void (XMagicalAlert::*)(const std::string&)>(
        &XMagicalAlert::ShowAlert)>("ShowAlert(context)");
}

void XMagicalAlert::ShowAlert(const std::string& context) {
    m_MsgQueue.push_back({context});
    CheckShow();
}

void XMagicalAlert::CheckShow() {
    if (m_MsgQueue.empty() || IsAnimLocked()) return;
    const RendererPtr item = TakeItem();
    if (!item) return;
    PlaceAtStart(*item, 1, kPopScale);
    // The fade-out is created together with the fade-in and held back by its delay; its completion
    // is what hands the item on for recycling.
    if (item->canvasGroup) {
        FadeGroup(*item->canvasGroup, 1, GetFadeTime());
        FadeGroup(*item->canvasGroup, 0, GetFadeTime())
            ->SetDelay(GetDelayTime())
            ->OnComplete(RecycleLater(item));
    }
    engine::Transform& transform = *item->transform;
    m_Sequence2 = engine::Tweens::MakeSequence(&transform);
    m_Sequence2->Append(*engine::TransformTweens::Scale(
        transform, engine::Vector3::One() * kOvershoot, kGrowSeconds));
    m_Sequence2->Append(
        *engine::TransformTweens::Scale(transform, engine::Vector3::One(), kSettleSeconds));
    BeginShowing();
    // Taken out only now, so that the early returns above lose no message.
    const XMagicalAlertItem message = std::move(m_MsgQueue.front());
    m_MsgQueue.pop_front();
    if (item->label) item->label->SetText(message.context);
}

void XMagicalAlert::OnDestroy() {
    XAlert::OnDestroy();
    m_MsgQueue.clear();
    if (m_Sequence2) m_Sequence2->Kill();
}

}  // namespace xgame::XGUI
