#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace xgame::XGUI::EmojiText {

struct SpriteInforGroup;

/// An emoji in a text: the four vertices from `Index` in its mesh, where a layer draws it.
struct SpriteTagInfo {
    static void Describe(engine::TypeBuilder<SpriteTagInfo>& type);

    int index = 0;
    int id = 0;
    std::string tag;
    engine::Vector2 size;
    /// In world space, once the text's mesh is built.
    std::vector<engine::Vector3> pos = std::vector<engine::Vector3>(4);
    std::vector<engine::Vector2> uvs = std::vector<engine::Vector2>(4);
};

/// A link in a text: the vertices of its name run from `StartIndex` to `EndIndex`.
struct HrefInfo {
    static void Describe(engine::TypeBuilder<HrefInfo>& type);

    std::string id;
    int startIndex = 0;
    int endIndex = 0;
    /// Hexadecimal digits without "#"; empty for the text's own colour.
    std::string colorStr;
    std::string name;
    /// One for each line that the name covers, in the text's space.
    std::vector<engine::Rect> boxes;
};

/// What a text may know of an atlas: its groups once loaded, or only its quad size.
struct AtlasAnswer {
    const SpriteInforGroup* group = nullptr;
    bool isDeclared = false;
    float size = 0;
    float width = 0;
};

/// A raw text turned into what the text generator is given.
struct InlineConversion {
    void Clear();

    std::string text;
    std::vector<SpriteTagInfo> sprites;
    std::vector<HrefInfo> links;
    /// Declared atlases that tags named before they were loaded, each once.
    std::vector<int> awaited;
};

/// `&NAME#ID&` tags, found in one pass over the text. `NAME` and `ID` are never empty, and `ID`
/// runs to the first "&" after its first character.
namespace InlineMarkup {

struct Tag {
    size_t offset = 0;
    size_t end = 0;
    std::string_view name;
    std::string_view id;
};

/// The first tag at or after `from`.
std::optional<Tag> FindTag(std::string_view text, size_t from);

/// A numeric `ID` names an atlas, and the tag becomes a quad for an emoji, or nothing if the
/// atlas is unknown; any other `ID` makes `NAME` a link. Blanks become no-break spaces.
void Convert(std::string_view raw,
             engine::FunctionRef<AtlasAnswer(int id, const std::string& name)> findAtlas,
             InlineConversion& out);

}  // namespace InlineMarkup

}  // namespace xgame::XGUI::EmojiText
