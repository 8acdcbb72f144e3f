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
    type.Stored<&XFightPromote::rootTrans>("rootTrans")
        .Stored<&XFightPromote::rootGroup>("rootGroup")
        .Stored<&XFightPromote::tweenText>("tweenText")
        .Stored<&XFightPromote::point>("point")
        .Stored<&XFightPromote::startTans>("startTans")
        .Stored<&XFightPromote::baoGuang>("baoGuang")
        .Stored<&XFightPromote::border>("border")
        .Stored<&XFightPromote::m_FadeInTime>("m_FadeInTime")
        .Stored<&XFightPromote::m_FadeInDelayTime>("m_FadeInDelayTime")
        .Stored<&XFightPromote::m_TextTime>("m_TextTime")
        .Stored<&XFightPromote::m_FadeOutTime>("m_FadeOutTime")
        .Stored<&XFightPromote::m_FadeOutDelayTime>("m_FadeOutDelayTime")
        .Stored<&XFightPromote::m_moveTime>("m_moveTime")
        .Method<&XFightPromote::PromoteAnim>("PromoteAnim(to, action)", engine::Callback<void()>());
}

void XFightPromote::SetActive(const engine::Ref<engine::SceneNode>& node, bool active) {
    if (node) node->SetActive(active);
}

void XFightPromote::StopAll() {
    if (startTans) engine::Tweens::Kill(startTans);
    if (rootGroup) engine::Tweens::Kill(rootGroup);
    if (floatTween) std::exchange(floatTween, nullptr)->Kill();
}

void XFightPromote::PromoteAnim(int to, const engine::Callback<void()>& action) {
    StopAll();
    if (startTans) {
        startTans->GetNode().SetActive(false);
        startTans->SetLocalPosition({0, 0, 0});
    }
    SetActive(baoGuang, true);
    SetActive(border, true);
    if (tweenText) tweenText->SetText("");
    if (!rootGroup) return RollNumber(to, action);
    rootGroup->SetAlpha(0);
    FadeGroup(*rootGroup, 1, m_FadeInTime)
        ->SetDelay(m_FadeInDelayTime)
        ->OnComplete({this, [this, to, action] { RollNumber(to, action); }});
}

void XFightPromote::RollNumber(int to, const engine::Callback<void()>& action) {
    floatTween =
        engine::Tweens::To(
            this, [] { return 0.0f; },
            [this](float value) {
                // Cut toward zero; a loss still reads "+-5".
                if (tweenText) {
                    tweenText->SetText(engine::Format("+{0}", engine::SaturateCast<int>(value)));
                }
            },
            static_cast<float>(to), m_TextTime)
            ->OnComplete({this, [this, action] {
                              floatTween = nullptr;
                              FadeOut(action);
                          }});
}

void XFightPromote::FadeOut(const engine::Callback<void()>& action) {
    if (!rootGroup) return Fly(action);
    FadeGroup(*rootGroup, 0, m_FadeOutTime)
        ->SetDelay(m_FadeOutDelayTime)
        ->OnComplete({this, [this, action] { Fly(action); }});
}

void XFightPromote::Fly(const engine::Callback<void()>& action) {
    SetActive(baoGuang, false);
    SetActive(border, false);
    if (!startTans) return action();
    startTans->GetNode().SetActive(true);
    const engine::Vector3 goal = point ? point->GetPosition() : startTans->GetPosition();
    engine::TransformTweens::Move(*startTans, goal, m_moveTime)
        ->SetEase(engine::Ease::OutCirc)
        ->OnComplete({this, [this, action] {
                          if (startTans) startTans->GetNode().SetActive(false);
                          action();
                      }});
}

void XFightPromote::OnDestroy() {
    StopAll();
}

}  // namespace xgame::XGUI
