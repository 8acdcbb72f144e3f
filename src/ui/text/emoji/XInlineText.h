#pragma once

#include <string>
#include <vector>

#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/text/Text.h"
#include "ui/text/emoji/InlineMarkup.h"

namespace xgame::XGUI::EmojiText {

class XInlineManager;

/// A text with emoji and links written as &NAME#ID&. A numeric ID names an emoji atlas of the
/// nearest registry, which draws the emoji over the quads that the text leaves for them; any
/// other makes NAME an underlined link that reports its ID when clicked.
class XInlineText : public engine::Text,
                    public engine::PointerClickHandler,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler {
public:
    using HrefClickEvent = engine::Callback<void(std::string id, std::string name)>;

    static void Describe(engine::TypeBuilder<XInlineText>& type);

    /// Takes raw text; `GetText` gives what is shown, with its markup.
    void SetText(const std::string& text) override;
    /// Converts the raw text again, as when an atlas it waited for arrives.
    void RebuidText();

    float GetPreferredWidth() override;
    float GetPreferredHeight() override;

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent&) override {}
    void OnPointerUp(engine::PointerEvent&) override {}

    /// Scales the click boxes of links about their centres.
    float hrefClickBoxScale = 1;
    HrefClickEvent onHrefClick;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void PopulateMesh(engine::VertexBuilder& mesh) override;

private:
    void FindManager();
    void Convert(const std::string& raw);
    /// Moves the emoji quads where their emoji go, and returns those that have room.
    std::vector<SpriteTagInfo> PlaceSprites(engine::VertexBuilder& mesh);
    void MeasureLinks(const engine::VertexBuilder& mesh);
    void UnderlineLinks(engine::VertexBuilder& mesh);
    void ReportSprites(const std::vector<SpriteTagInfo>& placed);
    void PassClick(engine::PointerEvent& event);

    engine::Ref<XInlineManager> m_InlineManager;
    InlineConversion m_Conversion;
    std::vector<int> m_LastRenderIndexs;
    bool m_IsPassEvent = false;
    bool m_IsPassingClick = false;
    std::string m_RawText;
};

}  // namespace xgame::XGUI::EmojiText
