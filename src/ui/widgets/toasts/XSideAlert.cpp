/*
 * Shows queued two-colour messages as toasts driven by two sequences, one for alpha and one for
 * scale. ShowAlert queues the message and calls CheckShow, which shows at most one per call and
 * leaves it queued while the animation lock is held or no item can be taken. The scale sequence
 * also schedules the recycling, and an item's tweens are killed before it is reused or recycled.
 */
#include "ui/widgets/toasts/XSideAlert.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Transform.h"
#include "ui/text/GradientEffect.h"
#include "ui/text/XText.h"
#include "ui/widgets/GroupFade.h"

namespace xgame::XGUI {
namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr float kShownSeconds = 0.6f;
constexpr float kFadeOutSeconds = 0.5f;

struct Bounce {
    float scale;
    float seconds;
};
constexpr Bounce kBounces[] = {{2, 0.1f}, {1.1f, 0.3f}, {1.3f, 0.22f}, {1, 0.6f}};

}  // namespace

void XSideAlert::Describe(engine::TypeBuilder<XSideAlert>& type) {
    type.Method<&XSideAlert::ShowAlert>(
        "ShowAlert(context, topColor, bottomColor, outLineColor, shadowColor)");
}

void XSideAlert::ShowAlert(const std::string& context, engine::Color topColor,
                           engine::Color bottomColor, engine::Color /*outLineColor*/,
                           engine::Color /*shadowColor*/) {
    m_MsgQueue.push_back({context, topColor, bottomColor});
    CheckShow();
}

void XSideAlert::CheckShow() {
    if (m_MsgQueue.empty() || IsAnimLocked()) return;
    const RendererPtr item = TakeItem();
    if (!item) return;
    // A tween left from an earlier use would go on writing over the start state set next.
    KillTweens(*item);
    PlaceAtStart(*item, 0, engine::Vector3::One());
    if (item->canvasGroup) PlayFade(*item->canvasGroup);
    PlayBounce(item);
    BeginShowing();
    const XSideAlertItem message = std::move(m_MsgQueue.front());
    m_MsgQueue.pop_front();
    if (item->label) item->label->SetText(message.context);
    if (item->effectColor) {
        item->effectColor->SetTopColor(message.topColor);
        item->effectColor->SetBottomColor(message.bottomColor);
    }
}

// Alpha rises for 0.2 s, holds for 0.6 s and falls for 0.5 s, 1.3 s in all.
void XSideAlert::PlayFade(engine::CanvasGroup& group) {
    m_Sequence = engine::Tweens::MakeSequence(&group);
    m_Sequence->Append(*FadeGroup(group, 1, kFadeInSeconds));
    m_Sequence->AppendInterval(kShownSeconds);
    m_Sequence->Append(*FadeGroup(group, 0, kFadeOutSeconds));
}

void XSideAlert::PlayBounce(const RendererPtr& item) {
    engine::Transform& transform = *item->transform;
    m_Sequence2 = engine::Tweens::MakeSequence(&transform);
    for (const Bounce& bounce : kBounces) {
        m_Sequence2->Append(*engine::TransformTweens::Scale(
            transform, engine::Vector3::One() * bounce.scale, bounce.seconds));
    }
    // Recycling hangs on the bounce and not on the fade, so an item without a canvas group is
    // recycled as well.
    m_Sequence2->OnComplete(RecycleLater(item));
}

void XSideAlert::Recycle(const RendererPtr& item) {
    KillTweens(*item);
    XAlert::Recycle(item);
}

void XSideAlert::OnDestroy() {
    if (m_Sequence) m_Sequence->Kill();
    if (m_Sequence2) m_Sequence2->Kill();
    // The two handles hold only the latest sequences; older toasts still on show are reached
    // through the list.
    for (const RendererPtr& item : GetShown()) KillTweens(*item);
    m_MsgQueue.clear();
    XAlert::OnDestroy();
}

}  // namespace xgame::XGUI
