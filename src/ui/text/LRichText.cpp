/*
 * Turns marked-up text into the list of elements that make up a rich text. RichMarkup::Parse
 * reports each tag by name and parameters, HandleTag fills in defaults and calls the matching
 * Insert method, and that appends to m_RichElements. ReloadData follows once the whole text is
 * parsed. Scripts can also insert elements directly through the names given in Describe, and then
 * call reloadData themselves.
 */
#include "ui/text/LRichText.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/canvas/font/Font.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

namespace {

using RichMarkup::Params;

constexpr float kDefaultPlaceholderSize = 30;
constexpr float kDefaultFramesPerSecond = 15;
constexpr const char* kDefaultEffectColor = "#000000";

// The result points into `params` and is valid only as long as that map is.
const std::string* Find(const Params& params, const std::string& key) {
    const auto found = params.find(key);
    return found != params.end() ? &found->second : nullptr;
}

std::string TextOf(const Params& params, const std::string& key) {
    const std::string* value = Find(params, key);
    return value ? *value : std::string();
}

// Only "true", in any case, switches a flag on. "1", "yes" or a missing key leaves it off.
bool Flag(const Params& params, const std::string& key) {
    const std::string* value = Find(params, key);
    return value && engine::EqualsIgnoringCase(*value, "true");
}

// A missing key and a value that does not parse both give `otherwise`.
float Number(const Params& params, const std::string& key, float otherwise) {
    const std::string* value = Find(params, key);
    return value ? engine::ParseFloat(*value).value_or(otherwise) : otherwise;
}

}  // namespace

void LRichText::Describe(engine::TypeBuilder<LRichText>& type) {
    using Self = LRichText;
    // Several Insert methods share the script name insertElement and differ only in their
    // parameter lists, so these strings are part of what scripts depend on. The raw m_Text is
    // stored, while the "text" property goes through SetText and therefore parses.
    type.StoredField<&Self::alignType>("alignType")
        .StoredField<&Self::verticalSpace>("verticalSpace")
        .StoredField<&Self::maxLineWidth>("maxLineWidth")
        .StoredField<&Self::font>("font")
        .StoredField<&Self::defaultLabSize>("defaultLabSize")
        .StoredField<&Self::defaultLabColor>("defaultLabColor")
        .StoredField<&Self::raycastTarget>("raycastTarget")
        .Stored<&Self::m_Text>("m_Text")
        .Field<&Self::onClickHandler>("onClickHandler")
        .Field<&Self::realLineHeight>("realLineHeight")
        .Field<&Self::realLineWidth>("realLineWidth")
        .Property<&Self::GetText, &Self::SetText>("text")
        .Property<&Self::GetRectTransform>("rectTransform")
        .Method<&Self::ParseRichDefaultString>("parseRichDefaultString(content, handler)",
                                               TagHandler())
        .Function<&Self::ParseRichElemString>("parseRichElemString(content, handler)")
        .Method<&Self::InsertText>(
            "insertElement(txt, color, fontSize, isUnderLine, isOutLine, outLineColor, "
            "isGradient, topColor, bottomColor, data)")
        .Method<&Self::InsertAnim>("insertElement(path, fp, data, customWidth, customHeight)")
        .Method<&Self::InsertImage>("insertElement(path, data, customWidth, customHeight)")
        .Method<&Self::InsertNewline>("insertElement(newline)")
        .Function<&Self::StringToColor>("StringToColor(s)")
        .Method<&Self::ReloadData>("reloadData")
        .Method<&Self::RemoveAllElements>("removeAllElements")
        .Method<&Self::OnPointerClick>("OnPointerClick(event)");
}

// No text is treated as an empty one, which still goes through parsing and ReloadData.
void LRichText::SetText(const std::optional<std::string>& text) {
    m_Text = text.value_or("");
    ParseRichDefaultString(m_Text);
}

// Tags only append to the list, and the reload waits until after the last one, so a text with
// twenty tags reloads once.
void LRichText::ParseRichDefaultString(const std::string& content, const TagHandler& handler) {
    RichMarkup::Parse(content, [&](const std::string& name, const Params& params) {
        HandleTag(name, params, handler);
    });
    ReloadData();
}

// Passes every tag to `handler`, including "lab" and "img", and neither adds elements nor reloads.
void LRichText::ParseRichElemString(const std::string& content, const TagHandler& handler) {
    RichMarkup::Parse(
        content, [&](const std::string& name, const Params& params) { handler(name, params); });
}

void LRichText::HandleTag(const std::string& name, const Params& params,
                          const TagHandler& handler) {
    const auto placeholderSize = [&](const char* key) {
        return Number(params, key, kDefaultPlaceholderSize);
    };
    if (name == "lab") {
        // The default colour stands in only for a missing "color". One that is present but
        // malformed turns white in StringToColor, whereas a malformed "size" does fall back to
        // defaultLabSize.
        const std::string* color = Find(params, "color");
        const std::string* size = Find(params, "size");
        const auto effectColor = [&](const char* key) {
            const std::string* value = Find(params, key);
            return StringToColor(value ? *value : kDefaultEffectColor);
        };
        // The effect colours are worked out and passed on even when their flags are off, with
        // black for those not given.
        InsertText(TextOf(params, "txt"), StringToColor(color ? *color : defaultLabColor),
                   size ? engine::ParseInt<int>(*size).value_or(defaultLabSize) : defaultLabSize,
                   Flag(params, "isUnderLine"), Flag(params, "isOutLine"),
                   effectColor("outLineColor"), Flag(params, "isGradient"), effectColor("topColor"),
                   effectColor("bottomColor"), TextOf(params, "data"));
    } else if (name == "img") {
        InsertImage(TextOf(params, "path"), TextOf(params, "data"), placeholderSize("customWidth"),
                    placeholderSize("customHeight"));
    } else if (name == "anim") {
        InsertAnim(TextOf(params, "path"), Number(params, "fps", kDefaultFramesPerSecond),
                   TextOf(params, "data"), placeholderSize("customWidth"),
                   placeholderSize("customHeight"));
    } else if (name == "newline") {
        InsertNewline(0);
    } else {
        // Any other tag is left to the caller's handler and adds no element here.
        handler(name, params);
    }
}

void LRichText::InsertText(const std::string& txt, engine::Color color, int fontSize,
                           bool isUnderLine, bool isOutLine, engine::Color outLineColor,
                           bool isGradient, engine::Color topColor, engine::Color bottomColor,
                           const std::string& data) {
    m_RichElements.emplace_back(LRichElementText{.color = color,
                                                 .data = data,
                                                 .txt = txt,
                                                 .fontSize = fontSize,
                                                 .isUnderLine = isUnderLine,
                                                 .isOutLine = isOutLine,
                                                 .outLineColor = outLineColor,
                                                 .isGradient = isGradient,
                                                 .topColor = topColor,
                                                 .bottomColor = bottomColor});
}

void LRichText::InsertAnim(const std::string& path, float fp, const std::string& data,
                           float customWidth, float customHeight) {
    m_RichElements.emplace_back(LRichElementAnim{path, fp, data, customWidth, customHeight});
}

void LRichText::InsertImage(const std::string& path, const std::string& data, float customWidth,
                            float customHeight) {
    m_RichElements.emplace_back(LRichElementImage{path, data, customWidth, customHeight});
}

// The argument is ignored. It gives the script overload insertElement(newline) a parameter list of
// its own.
void LRichText::InsertNewline(int) {
    m_RichElements.emplace_back(LRichElementNewline{});
}

// Accepts three or six digits after any leading '#'. "#0Fa" becomes "00ffaa", which is red 0,
// green 1 and blue about 0.67. Any other length gives white, and alpha is always 1, so an
// eight-digit colour with alpha also ends up white.
engine::Color LRichText::StringToColor(const std::string& s) {
    std::string digits;
    // An empty string, or one made only of '#', gives npos. Limiting it to the size yields an
    // empty rest, where substr would otherwise throw.
    for (const char c : s.substr(std::min(s.find_first_not_of('#'), s.size()))) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Letters from g to z are dropped before the digits are counted: "0xFF8000" loses its x,
        // is left with seven digits and gives white.
        if (lower < 'g' || lower > 'z') digits.push_back(lower);
    }
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() != 6) return engine::Color::White();
    const auto channel = [&](int at) {
        // Digits that are no hexadecimal count as 0.
        const int value = engine::ParseInt<int>(digits.substr(at, 2), 16).value_or(0);
        // Keeps a pair that parses with a minus sign from giving a negative channel.
        return static_cast<float>(std::max(value, 0)) / 255.0f;
    };
    return {channel(0), channel(2), channel(4), 1};
}

}  // namespace xgame::XGUI
