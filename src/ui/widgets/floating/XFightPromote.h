#pragma once

#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace xgame::XGUI {

/// The power-up display: fades in, counts up to a gain, fades out and flies a marker to its goal.
class XFightPromote : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XFightPromote>& type);

    /// Restarts the display; an earlier call's `action` is then never called.
    void PromoteAnim(int to, const engine::Callback<void()>& action);

protected:
    void OnDestroy() override;

private:
    void StopAll();
    void FadeIn(int to, const engine::Callback<void()>& action);
    void RollNumber(int to, const engine::Callback<void()>& action);
    void FadeOut(const engine::Callback<void()>& action);
    void Fly(const engine::Callback<void()>& action);
    static void SetActive(const engine::Ref<engine::SceneNode>& node, bool active);

    engine::Ref<engine::Transform> m_RootTrans;
    engine::Ref<engine::CanvasGroup> m_RootGroup;
    engine::Ref<engine::Text> m_TweenText;
    engine::Ref<engine::Transform> m_Point;
    engine::Ref<engine::Transform> m_StartTans;
    engine::Ref<engine::SceneNode> m_BaoGuang;
    engine::Ref<engine::SceneNode> m_Border;
    float m_FadeInTime = 0.05f;
    float m_FadeInDelayTime = 0.2f;
    float m_TextTime = 0.75f;
    float m_FadeOutTime = 0.2f;
    float m_FadeOutDelayTime = 0.6f;
    float m_MoveTime = 0.45f;
    engine::TweenPtr m_FloatTween;
};

}  // namespace xgame::XGUI
