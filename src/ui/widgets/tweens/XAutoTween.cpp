#include "ui/widgets/tweens/XAutoTween.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void XAutoTween::Describe(engine::TypeBuilder<XAutoTween>& type) {
    type.StoredField<&XAutoTween::minPercentage>("minPercentage")
        .StoredField<&XAutoTween::maxPercentage>("maxPercentage")
        .StoredField<&XAutoTween::duration>("duration")
        .StoredField<&XAutoTween::delayduration>("delayduration")
        .StoredField<&XAutoTween::callLerp>("callLerp")
        .Method<&XAutoTween::GetTweenTrans>("getTweenTrans")
        .Method<&XAutoTween::PlayAutoAnim>("PlayAutoAnim")
        .Method<&XAutoTween::StopPlay>("StopPlay");
}

void XAutoTween::GetTweenTrans() {
    m_TweenTranss = GetTransform().GetChildren();
    m_IsGathered = true;
    m_CallDuration = static_cast<float>(m_TweenTranss.size()) * (delayduration + callLerp);
}

void XAutoTween::PlayAutoAnim() {
    if (!m_IsGathered) GetTweenTrans();
    const auto small = engine::Vector3::One() * minPercentage;
    const auto large = engine::Vector3::One() * maxPercentage;
    std::size_t last = m_TweenTranss.size();
    for (std::size_t i = 0; i < m_TweenTranss.size(); ++i) {
        if (m_TweenTranss[i]) last = i;
    }
    for (std::size_t i = 0; i < m_TweenTranss.size(); ++i) {
        const engine::Ref<engine::Transform>& child = m_TweenTranss[i];
        if (!child) continue;
        engine::Tweens::Kill(child);
        child->SetLocalScale(small);
        const engine::TweenPtr pulse = engine::TransformTweens::Scale(*child, large, duration)
                                           ->SetDelay(static_cast<float>(i) * delayduration)
                                           ->SetLoops(2, engine::LoopType::Yoyo);
        if (i == last) pulse->OnComplete({this, &XAutoTween::RepeatLater});
    }
}

void XAutoTween::StopPlay() {
    for (const auto& child : m_TweenTranss) {
        if (child) engine::Tweens::Kill(child);
    }
    if (m_CallTween) std::exchange(m_CallTween, nullptr)->Kill();
}

void XAutoTween::RepeatLater() {
    if (m_CallTween) m_CallTween->Kill();
    m_CallTween =
        engine::Tweens::DelayedCall(this, m_CallDuration, {this, &XAutoTween::PlayAutoAnim})
            ->SetUnscaled(true);
}

}  // namespace xgame::XGUI
