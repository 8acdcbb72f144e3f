#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/text/TextGenerator.h"
#include "engine/world/Component.h"
#include "ui/text/RichElements.h"
#include "ui/text/RichMarkup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace xgame::XGUI {

/// Marked-up text in several styles with placeholders, wrapped into rows of a set width as
/// labels of its own, which report the data of the piece that was clicked.
class LRichText : public engine::Component, public engine::PointerClickHandler {
public:
    using TagHandler = engine::Callback<void(std::string name, RichMarkup::Params params)>;

    static void Describe(engine::TypeBuilder<LRichText>& type);

    const std::string& GetText() const { return m_Text; }
    /// Lays the text out before it returns.
    void SetText(const std::optional<std::string>& text);

    /// Tags other than the known ones go to `handler`.
    void ParseRichDefaultString(const std::string& content, const TagHandler& handler = {});
    static void ParseRichElemString(const std::string& content, const TagHandler& handler);

    void InsertText(const std::string& txt, engine::Color color, int fontSize, bool isUnderLine,
                    bool isOutLine, engine::Color outLineColor, bool isGradient,
                    engine::Color topColor, engine::Color bottomColor, const std::string& data);
    void InsertAnim(const std::string& path, float fp, const std::string& data, float customWidth,
                    float customHeight);
    void InsertImage(const std::string& path, const std::string& data, float customWidth,
                     float customHeight);
    void InsertNewline(int newline);

    /// Hexadecimal digits, "#" optional, three or six of them once letters from g on are left
    /// out; anything else is white.
    static engine::Color StringToColor(const std::string& s);

    /// Lays out what was inserted or parsed since the last time, in place of what was shown.
    void ReloadData();
    void RemoveAllElements();
    engine::Transform& GetRectTransform() const { return GetTransform(); }

    void OnPointerClick(engine::PointerEvent& event) override;

    RichAlignType alignType = RichAlignType::LeftTop;
    /// The least height of a row.
    int verticalSpace = 0;
    int maxLineWidth = 300;
    engine::Ref<engine::Font> font;
    engine::Callback<void(std::string data)> onClickHandler;
    int realLineHeight = 0;
    int realLineWidth = 0;
    int defaultLabSize = 20;
    std::string defaultLabColor = "#ff00ff";
    /// Whether labels take the pointer; underlined ones always do.
    bool raycastTarget = false;

protected:
    void FormatRenderers();
    engine::SceneNode& GetCacheLabel();
    engine::SceneNode& GetCacheImage(bool isFitSize);
    engine::SceneNode& GetCacheFramAnim();
    static bool IsChinese(const std::string& text);

private:
    using Row = std::vector<LRenderElement>;

    void HandleTag(const std::string& name, const RichMarkup::Params& params,
                   const TagHandler& handler);
    void Measure(const LRichElement& element);
    LRenderElement MeasureCharacter(const LRichElementText& text, std::string character);
    void PlaceInRows();
    std::vector<Row> MergeRuns() const;
    void StackRows(std::vector<Row>& rows);
    void ShowRows(const std::vector<Row>& rows);
    void MakeLabel(engine::SceneNode& label, const LRenderElement& element);
    void MakeImage(engine::SceneNode& image, const LRenderElement& element);
    void AddUnderline(engine::Text& label, const LRenderElement& element);
    void Show(engine::SceneNode& node, engine::Vector2 position);
    engine::SceneNode& Take(std::vector<LRichCacheElement>& pool, bool isLabel);

    bool m_HasFontSetting = false;
    int m_LastFontSize = 0;
    engine::TextSettings m_FontSetting;
    std::vector<LRichElement> m_RichElements;
    std::vector<LRenderElement> m_ElemRenderArr;
    std::vector<LRichCacheElement> m_CacheLabElements;
    std::vector<LRichCacheElement> m_CacheImgElements;
    std::vector<LRichCacheElement> m_CacheFramAnimElements;
    std::map<engine::Ref<engine::SceneNode>, std::string> m_ObjectDataMap;
    std::string m_Text;
};

}  // namespace xgame::XGUI
