/*
 * Turns text with tags into styled units, one for each UTF-16 unit of the text. `Read` tries a tag
 * at each position and falls back to a plain character. Opening tags push onto a stack of colours
 * or of sizes, closing tags pop it, and `MakeUnit` stamps each unit with whatever is on top. Tags
 * that are understood leave hidden units behind, so that indices into the units remain indices
 * into the text.
 */
#include "engine/canvas/text/Markup.h"

#include <algorithm>
#include <optional>

#include "engine/base/Numbers.h"
#include "engine/base/Utf16.h"
#include "engine/canvas/text/TextFormat.h"

namespace engine {
namespace {

constexpr size_t kMaxTagLength = 128;
constexpr float kMaxSize = 4096;

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<std::string_view> After(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    return Unquoted(tag.substr(prefix.size()));
}

// Text that is no number, and a negative number, give `otherwise`. Larger sizes are cut to
// `kMaxSize`.
float ReadSize(std::string_view value, float otherwise) {
    const float size = ParseFloat(value).value_or(-1);
    return size >= 0 ? std::min(size, kMaxSize) : otherwise;
}

/// `key` is given with its leading blank and its equals sign.
std::string_view FindAttribute(std::string_view tag, std::string_view key) {
    // The leading blank in `key` makes it match at the start of an attribute, not inside a longer
    // name.
    const size_t start = tag.find(key);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = tag.substr(start + key.size());
    // An unquoted or quoted value ends at the first blank or slash, or else with the tag.
    return Unquoted(rest.substr(0, rest.find_first_of(" /")));
}

bool IsInvisible(char32_t c) {
    const bool isControl = (c < U' ' && c != U'\t') || (c >= 0x7F && c < 0xA0);
    const bool isZeroWidth = (c >= 0x200B && c <= 0x200F) || c == 0xFEFF;
    const bool isVariationSelector = c >= 0xFE00 && c <= 0xFE0F;
    return isControl || isZeroWidth || isVariationSelector;
}

class MarkupReader {
public:
    MarkupReader(const TextFormat& format, std::vector<StyledUnit>& units)
        : m_Format(format),
          m_Size(std::clamp(static_cast<float>(format.fontSize), 0.0f, kMaxSize)),
          m_Units(units) {}

    void Read(std::string_view text) {
        m_Units.clear();
        m_Units.reserve(text.size());
        for (size_t offset = 0; offset < text.size();) {
            const std::string_view tag = FindTag(text.substr(offset));
            // A tag that `ReadTag` turns down is shown as text, beginning with its bracket.
            if (!tag.empty() && ReadTag(tag)) {
                offset += tag.size();
            } else {
                AddCharacter(NextCodePoint(text, offset));
            }
        }
    }

private:
    using Kind = StyledUnit::Kind;

    /// What lies in angle brackets at the start of `rest`, with the brackets.
    std::string_view FindTag(std::string_view rest) const {
        if (!m_Format.richText || rest.front() != '<') return {};
        // The search starts behind the opening bracket. Another one, a line feed or the length
        // limit ends it without a tag, so in "a < b <size=20>" the first bracket stays text.
        const size_t end = rest.substr(0, kMaxTagLength).find_first_of("<>\n", 1);
        return end != std::string_view::npos && rest[end] == '>' ? rest.substr(0, end + 1) : "";
    }

    bool ReadTag(std::string_view bracketed) {
        const std::string_view tag = bracketed.substr(1, bracketed.size() - 2);
        // Made before the stacks change, so the tag's first unit has the style in force ahead of
        // it.
        StyledUnit first = MakeUnit(Kind::Hidden);
        if (const auto color = After("color=", tag)) {
            m_Colors.push_back(ReadColor(*color));
        } else if (const auto size = After("size=", tag)) {
            // An unreadable size pushes the current one again, so that the closing tag still has
            // an entry to pop.
            m_Sizes.push_back(ReadSize(*size, GetSize()));
        } else if (tag == "/color" && !m_Colors.empty()) {
            // Colours and sizes have separate stacks, so their tags may overlap without being
            // nested. A closing tag with nothing open counts as text.
            m_Colors.pop_back();
        } else if (tag == "/size" && !m_Sizes.empty()) {
            m_Sizes.pop_back();
        } else if (tag.starts_with("quad ")) {
            first.kind = Kind::Quad;
            first.size = ReadSize(FindAttribute(tag, " size="), GetSize());
            first.aspect = ReadSize(FindAttribute(tag, " width="), 1);
        } else {
            return false;
        }
        m_Units.push_back(first);
        // Pads the tag to its full length: "<size=20>" gives one unit above and eight here.
        m_Units.insert(m_Units.end(), Utf16Length(bracketed) - 1, MakeUnit(Kind::Hidden));
        return true;
    }

    /// A coloured run fades with the text that it is part of.
    Color32 ReadColor(std::string_view value) const {
        std::optional<Color> color = Color::Parse(value);
        if (!color) return GetColor();
        // Multiplies the two alphas: 0.5 in the tag and 0.5 in the format give 0.25.
        color->a *= m_Format.color.a;
        return Color32(*color);
    }

    void AddCharacter(char32_t character) {
        // The line feed is tested first because `IsInvisible` counts it as a control character.
        const Kind kind = character == U'\n'       ? Kind::LineFeed
                          : IsInvisible(character) ? Kind::Hidden
                                                   : Kind::Character;
        m_Units.emplace_back(MakeUnit(kind)).character = character;
        // Such a character takes two UTF-16 units, and the second shows nothing.
        if (character > 0xFFFF) m_Units.push_back(MakeUnit(Kind::Hidden));
    }

    StyledUnit MakeUnit(Kind kind) const {
        return {.kind = kind, .size = GetSize(), .color = GetColor()};
    }

    float GetSize() const { return m_Sizes.empty() ? m_Size : m_Sizes.back(); }
    Color32 GetColor() const { return m_Colors.empty() ? m_Color : m_Colors.back(); }

    const TextFormat& m_Format;
    float m_Size;
    // Initialised from `m_Format`, which therefore has to be declared before it.
    Color32 m_Color{m_Format.color};
    std::vector<float> m_Sizes;
    std::vector<Color32> m_Colors;
    std::vector<StyledUnit>& m_Units;
};

}  // namespace

std::vector<StyledUnit> ReadMarkup(std::string_view text, const TextFormat& format) {
    std::vector<StyledUnit> units;
    ReadMarkup(text, format, units);
    return units;
}

// Replaces what `units` held, and lets a caller use the same vector again.
void ReadMarkup(std::string_view text, const TextFormat& format, std::vector<StyledUnit>& units) {
    MarkupReader(format, units).Read(text);
}

}  // namespace engine
