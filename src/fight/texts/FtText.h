#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine

namespace xgame::fight {

/// Where a floating text heads: up and down, sideways, or both.
enum class FtGuidance { Up = 1, Down, Left, Right, LeftUp, RightUp, LeftDown, RightDown };
inline constexpr engine::Enumerator<FtGuidance> kFtGuidanceNames[] = {
    {"Up", FtGuidance::Up},
    {"Down", FtGuidance::Down},
    {"Left", FtGuidance::Left},
    {"Right", FtGuidance::Right},
    {"LeftUp", FtGuidance::LeftUp},
    {"RightUp", FtGuidance::RightUp},
    {"LeftDown", FtGuidance::LeftDown},
    {"RightDown", FtGuidance::RightDown},
};

/// One floating fight text, with the motion its channel gives it. A hidden text waits far above
/// the scene rather than being deactivated, so that showing it again costs nothing.
class FtText : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FtText>& type);

    bool IsVisible() const { return m_Visible; }
    void SetVisible(bool value);
    /// Forgets the anchor and the owner, and is opaque again.
    void DoReset();
    engine::Transform* Rparent();

    engine::Text* GetText() const;
    engine::CanvasGroup* GetGroup() const;

    std::string ftname;
    /// The fight time at which it went back to its pool.
    float poolTime = 0;
    /// The anchor it follows; null while pooled.
    engine::Ref<engine::Transform> tagTransform;
    std::string belongKey;
    float yquickness = 0;
    float yquicknessScaleFactor = 0;
    engine::Vector3 origPos;
    /// The fight time of its creation; age counts from it.
    float time = 0;
    float birthTime = 0;
    /// Fading counts from it.
    float startTime = 0;
    float alpha = 1;
    /// The template it was made from, and the key of its pool.
    std::string path;
    FtGuidance movement = FtGuidance::Up;
    float xcountervail = 0;
    float ycountervail = 0;
    float movY = 1;
    float movX = 1;
    /// Added to the anchor's position.
    engine::Vector3 offset;

private:
    void OnWake() override;

    engine::Ref<engine::CanvasGroup> m_LayoutRoot;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Transform> m_ParentRect;
    bool m_Visible = true;
};

}  // namespace xgame::fight
