/*
 * Turns raw text with tags into markup for the text generator and notes where its emoji and links
 * lie in the mesh. Convert walks the text tag by tag, copies what lies between, and picks
 * AppendSprite or AppendLink by whether the id is a number. They all write through one Builder,
 * whose running count gives the vertex indices, so text added past it would shift every later
 * index.
 */
#include "ui/text/emoji/InlineMarkup.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/base/Utf16.h"
#include "engine/script/TypeBuilder.h"
#include "ui/text/emoji/SpriteAsset.h"

namespace xgame::XGUI::EmojiText {

namespace {

constexpr char kTagMark = '&';
constexpr char kIdMark = '#';
constexpr int kVerticesPerUnit = 4;

/// Keeps the text's length in UTF-16 units, which is what positions in its mesh count.
class Builder {
public:
    // The text must be empty, since the count starts at 0, and must outlive the builder.
    explicit Builder(std::string& text) : m_Text(text) {}

    void Append(std::string_view piece) {
        m_Text += piece;
        // Units, not bytes: a no-break space is two bytes in UTF-8 but one unit, so it moves the
        // index by 4.
        m_Units += static_cast<int>(engine::Utf16Length(piece));
    }
    int GetVertexIndex() const { return kVerticesPerUnit * m_Units; }

private:
    std::string& m_Text;
    int m_Units = 0;
};

// A loaded group gives a sprite and its quad. A declared atlas gives a quad of the declared size,
// which holds the room until it is loaded. An unknown atlas adds nothing.
void AppendSprite(Builder& builder, int id, const std::string& name, const AtlasAnswer& atlas,
                  InlineConversion& out) {
    if (atlas.group) {
        SpriteTagInfo& sprite = out.sprites.emplace_back();
        // Taken before the quad is appended, so it is that of the markup's first unit: 20 after
        // five units.
        sprite.index = builder.GetVertexIndex();
        sprite.id = id;
        sprite.tag = name;
        sprite.size = {atlas.group->width * atlas.group->size, atlas.group->size};
        // Needs at least one frame; the registry leaves out groups that have none. Corners past
        // the fourth are ignored.
        const auto& uvs = atlas.group->listSpriteInfor.front().uv;
        std::copy_n(uvs.begin(), std::min<size_t>(uvs.size(), sprite.uvs.size()),
                    sprite.uvs.begin());
    } else if (!atlas.isDeclared) {
        return;
    } else if (std::ranges::find(out.awaited, id) == out.awaited.end()) {
        out.awaited.push_back(id);
    }
    // Blanks were replaced before this is added, so the ones inside the markup stay plain.
    builder.Append(engine::Format("<quad size={0} width={1} />", atlas.size, atlas.width));
}

// Splits the id at its first "#": "12#ff0000" gives id "12" and colour "ff0000", while "12" alone
// gives no colour and no colour markup.
void AppendLink(Builder& builder, std::string_view name, std::string_view id,
                InlineConversion& out) {
    const size_t mark = id.find(kIdMark);
    const std::string_view color =
        mark == std::string_view::npos ? std::string_view() : id.substr(mark + 1);
    HrefInfo& link = out.links.emplace_back();
    link.id = id.substr(0, mark);
    link.colorStr = color.substr(0, color.find(kIdMark));
    link.name = name;
    if (mark != std::string_view::npos)
        builder.Append(engine::Format("<color=#{0}>", link.colorStr));
    // Read after the opening markup, whose units count too: at the start of a text
    // "<color=#ff0000>" is 15 units, so a link named "Shop" runs from vertex 60 to 75.
    link.startIndex = builder.GetVertexIndex();
    builder.Append(name);
    link.endIndex = builder.GetVertexIndex() - 1;
    if (mark != std::string_view::npos) builder.Append("</color>");
}

}  // namespace

void SpriteTagInfo::Describe(engine::TypeBuilder<SpriteTagInfo>& type) {
    type.Constructor<>()
        .Field<&SpriteTagInfo::index>("Index")
        .Field<&SpriteTagInfo::id>("Id")
        .Field<&SpriteTagInfo::tag>("Tag")
        .Field<&SpriteTagInfo::size>("Size")
        .Field<&SpriteTagInfo::pos>("Pos")
        .Field<&SpriteTagInfo::uvs>("UVs");
}

void HrefInfo::Describe(engine::TypeBuilder<HrefInfo>& type) {
    type.Constructor<>()
        .Field<&HrefInfo::id>("Id")
        .Field<&HrefInfo::startIndex>("StartIndex")
        .Field<&HrefInfo::endIndex>("EndIndex")
        .Field<&HrefInfo::colorStr>("ColorStr")
        .Field<&HrefInfo::name>("Name")
        .Field<&HrefInfo::boxes>("Boxes");
}

void InlineConversion::Clear() {
    text.clear();
    sprites.clear();
    links.clear();
    awaited.clear();
}

// In "&smile#3&" the marks are at 0, 6 and 8, which gives name "smile", id "3" and end 9. The
// views point into the given text and last no longer than it does.
std::optional<InlineMarkup::Tag> InlineMarkup::FindTag(std::string_view text, size_t from) {
    // Where the first "&" cannot open a tag, no later one can: each would need a "#" and an "&"
    // as far on. So one pass finds what the lazy pattern &(.+?)#(.+?)& would.
    const size_t open = text.find(kTagMark, from);
    if (open == std::string_view::npos) return std::nullopt;
    // Skipping two places keeps the name at least one character long, even if that character is a
    // mark itself; the id gets the same treatment below.
    const size_t hash = text.find(kIdMark, open + 2);
    if (hash == std::string_view::npos) return std::nullopt;
    const size_t close = text.find(kTagMark, hash + 2);
    if (close == std::string_view::npos) return std::nullopt;
    return Tag{.offset = open,
               .end = close + 1,
               .name = text.substr(open + 1, hash - open - 1),
               .id = text.substr(hash + 1, close - hash - 1)};
}

void InlineMarkup::Convert(
    std::string_view raw,
    engine::FunctionRef<AtlasAnswer(int id, const std::string& name)> findAtlas,
    InlineConversion& out) {
    // Runs before the raw text is read, so that text must not be a view of the output's own.
    out.Clear();
    // Bytes that are no UTF-8 become U+FFFD first, as the text generator would show them: a tag
    // taken out from between them could otherwise join them into a character, moving every index.
    const std::string spaced = engine::Replace(engine::ToUtf8(engine::ToUtf16(raw)), " ", "\u00A0");
    Builder builder(out.text);
    size_t at = 0;
    while (const std::optional<Tag> tag = FindTag(spaced, at)) {
        builder.Append(std::string_view(spaced).substr(at, tag->offset - at));
        if (const std::optional<int> id = engine::ParseInt<int>(tag->id)) {
            const std::string name(tag->name);
            AppendSprite(builder, *id, name, findAtlas(*id, name), out);
        } else {
            AppendLink(builder, tag->name, tag->id, out);
        }
        // The closing "&" is used up and cannot open the next tag.
        at = tag->end;
    }
    builder.Append(std::string_view(spaced).substr(at));
}

}  // namespace xgame::XGUI::EmojiText
