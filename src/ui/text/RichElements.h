#pragma once

#include <string>
#include <variant>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/script/Describable.h"

namespace engine {
class Font;
class SceneNode;
}  // namespace engine

namespace xgame::XGUI {

enum class RichType { TEXT, IMAGE, ANIM, NEWLINE };
inline constexpr engine::Enumerator<RichType> kRichTypeNames[] = {{"TEXT", RichType::TEXT},
                                                                  {"IMAGE", RichType::IMAGE},
                                                                  {"ANIM", RichType::ANIM},
                                                                  {"NEWLINE", RichType::NEWLINE}};

enum class RichAlignType {
    /// Each row centred within the widest a row may grow.
    DesignCenter,
    LeftTop,
};
inline constexpr engine::Enumerator<RichAlignType> kRichAlignTypeNames[] = {
    {"DESIGN_CENTER", RichAlignType::DesignCenter}, {"LEFT_TOP", RichAlignType::LeftTop}};

struct LRichElementText {
    engine::Color color;
    std::string data;
    std::string txt;
    int fontSize = 0;
    bool isUnderLine = false;
    bool isOutLine = false;
    engine::Color outLineColor;
    bool isGradient = false;
    engine::Color topColor;
    engine::Color bottomColor;
};

/// Only a placeholder: it takes room and shows nothing.
struct LRichElementImage {
    std::string path;
    std::string data;
    float customWidth = 0;
    float customHeight = 0;
};

/// Only a placeholder, like an image.
struct LRichElementAnim {
    std::string path;
    float fs = 0;
    std::string data;
    float customWidth = 0;
    float customHeight = 0;
};

struct LRichElementNewline {};

/// One parsed piece of rich text, waiting to be laid out.
using LRichElement =
    std::variant<LRichElementText, LRichElementImage, LRichElementAnim, LRichElementNewline>;

/// One measured character or placeholder, and later one run of characters of a style.
struct LRenderElement {
    /// Whether the two would draw alike.
    bool IsSameStyle(const LRenderElement& other) const;
    bool IsText() const { return type == RichType::TEXT; }

    RichType type = RichType::TEXT;
    std::string strChar;
    int width = 0;
    int height = 0;
    bool isOutLine = false;
    bool isUnderLine = false;
    engine::Color outLineColor;
    engine::Ref<engine::Font> font;
    int fontSize = 0;
    engine::Color color;
    std::string data;
    std::string path;
    float fs = 0;
    bool isNewLine = false;
    bool isGradient = false;
    /// The bottom-left corner, from the top-left of the whole.
    engine::Vector2 pos;
    engine::Color topColor;
    engine::Color bottomColor;
};

/// A shown object that the next layout may take again.
struct LRichCacheElement {
    bool isUse = false;
    engine::Ref<engine::SceneNode> node;
};

}  // namespace xgame::XGUI
