// Feeds a chat line to both markup readers. Rich text must take it apart without reading past its
// pieces; emoji and link text must convert it with every record inside the result, and find the
// tags that the lazy pattern &(.+?)#(.+?)& finds, in one pass.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Regex.h"
#include "engine/base/Utf16.h"
#include "ui/text/LRichText.h"
#include "ui/text/RichMarkup.h"
#include "ui/text/emoji/InlineMarkup.h"
#include "ui/text/emoji/SpriteAsset.h"

namespace {

using namespace xgame::XGUI;
using namespace xgame::XGUI::EmojiText;

/// Above this the pattern's own search grows too slow to compare with.
constexpr size_t kLongestCompared = 512;

void Check(bool condition) {
    if (!condition) std::abort();
}

void ReadRichText(std::string_view line) {
    size_t plain = 0;
    RichMarkup::Parse(line, [&](const std::string& name, const RichMarkup::Params& params) {
        if (name == "lab" && params.contains("txt")) plain += params.at("txt").size();
        for (const auto& [key, value] : params) LRichText::StringToColor(value);
    });
    // Plain runs and tag values are pieces of the line, never more.
    Check(plain <= line.size());
}

void ConvertInlineText(std::string_view line) {
    SpriteInforGroup group;
    group.listSpriteInfor.emplace_back().uv.resize(3);
    InlineConversion out;
    InlineMarkup::Convert(
        line,
        [&](int id, const std::string&) {
            if (id % 3 == 0) return AtlasAnswer{.group = &group, .size = 24, .width = 1};
            return AtlasAnswer{.isDeclared = id % 3 == 1, .size = 30, .width = 1.5f};
        },
        out);
    const int vertices = 4 * static_cast<int>(engine::Utf16Length(out.text));
    for (const SpriteTagInfo& sprite : out.sprites) {
        Check(sprite.index % 4 == 0 && sprite.index + 4 <= vertices);
    }
    for (const HrefInfo& link : out.links) {
        Check(link.startIndex <= link.endIndex + 1 && link.endIndex < vertices);
    }
}

void CompareWithPattern(std::string_view line) {
    if (line.size() > kLongestCompared || engine::ToUtf8(engine::ToUtf16(line)) != line) return;
    static const engine::Regex pattern(R"(\&(.+?)#(.+?)\&)", {.singleLine = true});
    size_t at = 0;
    while (true) {
        const auto expected = pattern.Find(line, at);
        const auto found = InlineMarkup::FindTag(line, at);
        Check(expected.has_value() == found.has_value());
        if (!found) return;
        Check(expected->offset == found->offset && expected->End() == found->end);
        Check(expected->groups[1] == found->name && expected->groups[2] == found->id);
        at = found->end;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    ReadRichText(line);
    ConvertInlineText(line);
    CompareWithPattern(line);
    return 0;
}
