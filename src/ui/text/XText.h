#pragma once

#include <string>

#include "engine/canvas/text/Text.h"

namespace engine {
class Outline;
}

namespace xgame {
class GradientEffect;
}

namespace xgame::XGUI {

/// The framework's text: a fixed string by text id, blanks that never break, and a gray look.
class XText : public engine::Text {
public:
    static constexpr engine::Color kGrayColor{225 / 255.0f, 225 / 255.0f, 225 / 255.0f, 1};
    static constexpr engine::Color kGrayOutlineColor{122 / 255.0f, 122 / 255.0f, 122 / 255.0f, 1};
    /// A cached colour equal to it has not been cached yet.
    static constexpr engine::Color VoidColor{0, 0, 0, 0};

    static void Describe(engine::TypeBuilder<XText>& type);

    /// Also the colour that the gray look gives back.
    void SetColor(engine::Color color) override;
    /// Reflows even when the text is the same; empty on empty changes nothing.
    void SetText(const std::string& text) override;
    /// Blanks become no-break spaces here, so reading `text` back shows them.
    void SetVerticesDirty() override;

    engine::Outline* GetOutLine();
    GradientEffect* GetGradientEffect();
    void SetGray(bool res);

    bool isStatic = false;
    int languageId = 0;
    engine::Color defaultColor = engine::Color::White();

protected:
    void OnWake() override;
    bool IsClippedAcrossCanvases() const override { return m_IsCanSortingMask; }

private:
    static std::string Space(const std::string& str);

    bool m_IsCanSortingMask = false;
    engine::Ref<engine::Outline> m_Outline;
    engine::Ref<GradientEffect> m_GradientEffect;
    engine::Color m_CacheColor = VoidColor;
    engine::Color m_OutlineCacheColor = VoidColor;
};

}  // namespace xgame::XGUI
