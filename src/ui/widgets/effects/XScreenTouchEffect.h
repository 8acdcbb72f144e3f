#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Plays a sparkle wherever the player taps the interface, from a pool of copies of a template.
class XScreenTouchEffect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XScreenTouchEffect>& type);

    /// The topmost interface node under the mouse, or null.
    engine::Ref<engine::SceneNode> GetCurrentSelect() const;

    float effectLifeTime = 0.8f;
    /// Taps closer together than this make one sparkle.
    float intervalTime = 0.15f;
    std::string presetName = "GUI_SEQ_UI_PINGMUDIANJI.preset";

protected:
    void OnStart() override { StartRoutine(LoadTemplate()); }
    void OnDisable() override;

private:
    void OnFrame() override;
    engine::Routine LoadTemplate();
    void Play(engine::Vector2 screenPoint);
    engine::Ref<engine::SceneNode> Take();
    engine::Routine Park(engine::Ref<engine::SceneNode> sparkle);

    engine::Ref<engine::SceneNode> m_RawSceneNode;
    /// Last in, first out.
    std::vector<engine::Ref<engine::SceneNode>> m_Pool;
    std::vector<engine::Ref<engine::SceneNode>> m_Shown;
    engine::Ref<engine::Transform> m_Transform;
    /// Game time of the last sparkle.
    double m_LastTime = -std::numeric_limits<double>::infinity();
};

}  // namespace xgame::XGUI
