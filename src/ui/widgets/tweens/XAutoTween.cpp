/*
 * Sends a wave of scale pulses through the direct children, with start delays that grow by child
 * index. The last live child reports the end of its pulse, which starts an interval in unscaled
 * time, and the end of that interval plays the wave again. The loop goes on until StopPlay kills
 * the pulses and the interval. The tween objects are kept and replayed, one per child and one for
 * the pause.
 */
#include "ui/widgets/tweens/XAutoTween.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

/// A child's growth to `end` and back, from the scale that the child has when its delay ends.
class XAutoTween::Pulse final : public engine::Tween {
public:
    explicit Pulse(engine::Transform& child)
        : Tween(&child, 0, engine::Ease::Unset), m_Child(child) {}

    engine::TweenPtr Start(engine::Vector3 end, float duration, float delay) {
        m_End = end;
        m_Duration = duration > 0 ? duration : 0;
        // Two yoyo loops make one pulse: out to the end scale, then back.
        return Replay()->SetDelay(delay)->SetLoops(2, engine::LoopType::Yoyo);
    }

private:
    void Begin() override { m_Start = m_Child.GetLocalScale(); }
    void Apply(float progress) override {
        // At full progress the end value itself is used, so rounding in the sum cannot leave the
        // child slightly off.
        m_Child.SetLocalScale(progress == 1 ? m_End : m_Start + (m_End - m_Start) * progress);
    }

    engine::Transform& m_Child;
    engine::Vector3 m_Start;
    engine::Vector3 m_End;
};

/// The pause before the wave repeats.
class XAutoTween::Interval final : public engine::Tween {
public:
    explicit Interval(XAutoTween& owner) : Tween(&owner, 0, engine::Ease::Linear) {}

    engine::TweenPtr Start(float seconds, const engine::Callback<void()>& then) {
        m_Duration = seconds > 0 ? seconds : 0;
        return Replay()->SetUnscaled(true)->OnComplete(then);
    }

private:
    void Apply(float /*progress*/) override {}
};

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
    // Slots match children by index. Each pulse is bound to one child, so a new gathering has to
    // drop the old pulses.
    m_Pulses.assign(m_TweenTranss.size(), nullptr);
    m_IsGathered = true;
    // Five children with the default 0.22 and a callLerp of 0 give a pause of 5 * 0.22 = 1.1
    // seconds.
    m_CallDuration = static_cast<float>(m_TweenTranss.size()) * (delayduration + callLerp);
}

void XAutoTween::PlayAutoAnim() {
    if (!m_IsGathered) GetTweenTrans();
    const auto small = engine::Vector3::One() * minPercentage;
    const auto large = engine::Vector3::One() * maxPercentage;
    // The wave must repeat once, so a single child carries the callback. If no child is left
    // alive, no index matches and the wave ends.
    std::size_t last = m_TweenTranss.size();
    for (std::size_t i = 0; i < m_TweenTranss.size(); ++i) {
        if (m_TweenTranss[i]) last = i;
    }
    for (std::size_t i = 0; i < m_TweenTranss.size(); ++i) {
        const engine::Ref<engine::Transform>& child = m_TweenTranss[i];
        if (!child) continue;
        engine::Tweens::Kill(child);
        child->SetLocalScale(small);
        std::shared_ptr<Pulse>& pulse = m_Pulses[i];
        if (!pulse) pulse = std::make_shared<Pulse>(*child);
        pulse->Start(large, duration, static_cast<float>(i) * delayduration);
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
    if (!m_CallTween) m_CallTween = std::make_shared<Interval>(*this);
    m_CallTween->Start(m_CallDuration, {this, &XAutoTween::PlayAutoAnim});
}

}  // namespace xgame::XGUI
