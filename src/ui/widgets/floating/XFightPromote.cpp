#include "ui/widgets/floating/XFightPromote.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SceneNode.h"
#include "ui/widgets/GroupFade.h"

namespace xgame::XGUI {

void XFightPromote::Describe(engine::TypeBuilder<XFightPromote>& type) {
    type.Stored<&XFightPromote::m_RootTrans>("rootTrans")
        .Stored<&XFightPromote::m_RootGroup>("rootGroup")
        .Stored<&XFightPromote::m_TweenText>("tweenText")
        .Stored<&XFightPromote::m_Point>("point")
        .Stored<&XFightPromote::m_StartTans>("startTans")
        .Stored<&XFightPromote::m_BaoGuang>("baoGuang")
        .Stored<&XFightPromote::m_Border>("border")
        .Stored<&XFightPromote::m_FadeInTime>("m_FadeInTime")
        .Stored<&XFightPromote::m_FadeInDelayTime>("m_FadeInDelayTime")
        .Stored<&XFightPromote::m_TextTime>("m_TextTime")
        .Stored<&XFightPromote::m_FadeOutTime>("m_FadeOutTime")
        .Stored<&XFightPromote::m_FadeOutDelayTime>("m_FadeOutDelayTime")
        .Stored<&XFightPromote::m_MoveTime>("m_moveTime")
        .Method<&XFightPromote::PromoteAnim>("PromoteAnim(to, action)", engine::Callback<void()>());
}

void XFightPromote::SetActive(const engine::Ref<engine::SceneNode>& node, bool active) {
    if (node) node->SetActive(active);
}

void XFightPromote::StopAll() {
    if (m_StartTans) engine::Tweens::Kill(m_StartTans);
    if (m_RootGroup) engine::Tweens::Kill(m_RootGroup);
    if (m_FloatTween) std::exchange(m_FloatTween, nullptr)->Kill();
}

void XFightPromote::PromoteAnim(int to, const engine::Callback<void()>& action) {
    StopAll();
    if (m_StartTans) {
        m_StartTans->GetNode().SetActive(false);
        m_StartTans->SetLocalPosition({0, 0, 0});
    }
    SetActive(m_BaoGuang, true);
    SetActive(m_Border, true);
    if (m_TweenText) m_TweenText->SetText("");
    if (!m_RootGroup) return RollNumber(to, action);
    m_RootGroup->SetAlpha(0);
    FadeGroup(*m_RootGroup, 1, m_FadeInTime)
        ->SetDelay(m_FadeInDelayTime)
        ->OnComplete({this, [this, to, action] { RollNumber(to, action); }});
}

void XFightPromote::RollNumber(int to, const engine::Callback<void()>& action) {
    m_FloatTween =
        engine::Tweens::To(
            this, [] { return 0.0f; },
            [this](float value) {
                // Cut toward zero; a loss still reads "+-5".
                if (m_TweenText) {
                    m_TweenText->SetText(engine::Format("+{0}", engine::SaturateCast<int>(value)));
                }
            },
            static_cast<float>(to), m_TextTime)
            ->OnComplete({this, [this, action] {
                              m_FloatTween = nullptr;
                              FadeOut(action);
                          }});
}

void XFightPromote::FadeOut(const engine::Callback<void()>& action) {
    if (!m_RootGroup) return Fly(action);
    FadeGroup(*m_RootGroup, 0, m_FadeOutTime)
        ->SetDelay(m_FadeOutDelayTime)
        ->OnComplete({this, [this, action] { Fly(action); }});
}

void XFightPromote::Fly(const engine::Callback<void()>& action) {
    SetActive(m_BaoGuang, false);
    SetActive(m_Border, false);
    if (!m_StartTans) return action();
    m_StartTans->GetNode().SetActive(true);
    const engine::Vector3 goal = m_Point ? m_Point->GetPosition() : m_StartTans->GetPosition();
    engine::TransformTweens::Move(*m_StartTans, goal, m_MoveTime)
        ->SetEase(engine::Ease::OutCirc)
        ->OnComplete({this, [this, action] {
                          if (m_StartTans) m_StartTans->GetNode().SetActive(false);
                          action();
                      }});
}

void XFightPromote::OnDestroy() {
    StopAll();
}

}  // namespace xgame::XGUI
