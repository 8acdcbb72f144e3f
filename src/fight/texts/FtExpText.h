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

namespace xgame {
class GradientEffect;
}

namespace xgame::fight {

/// One line of the experience column, painted in a two-colour gradient. A hidden line waits high
/// above the column.
class FtExpText : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FtExpText>& type);

    const std::string& GetTextValue() const;
    void SetTextValue(const std::string& value);
    /// From an HTML colour; nothing for one that does not parse.
    void TopColor(const std::string& html);
    void BottomColor(const std::string& html);
    void Visible(bool visible);
    /// Lowers the group's opacity by that much.
    void SetAlpha(float amount);
    void DoReset();

    engine::Transform* GetRect() const { return m_Rect.Get(); }

    std::string ftname;
    float poolTime = 0;
    engine::Vector2 hidPos{0, 2000};
    float birthTime = 0;
    float startTime = 0;
    float alpha = 1;
    engine::Vector2 oriPos;

private:
    void OnWake() override;

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Transform> m_Rect;
    engine::Ref<GradientEffect> m_GradientEffect;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace xgame::fight
