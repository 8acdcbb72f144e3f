#include <string>

#include "support/Compare.h"
#include "ui/text/RichMarkup.h"
#include "ui/text/emoji/InlineMarkup.h"

namespace xgame::XGUI {
namespace {

/// The long line is this many times the short one, so linear reading takes this many times as long.
constexpr int kGrowth = 8;
/// Beyond this the reading grows faster than the line: quadratic reading would give 64.
constexpr double kLinearLimit = 1.5 * kGrowth;
constexpr int kShortPieces = 2000;

/// Ampersands and number signs that never close a tag: a backtracking search tries every one.
std::string HostileInlineLine(int pieces) {
    std::string line;
    for (int i = 0; i < pieces; ++i) line += "&a#b";
    return line;
}

/// Openings, quotes and blanks that no "/>" closes, then one that does at the very end.
std::string HostileRichLine(int pieces) {
    std::string line;
    for (int i = 0; i < pieces; ++i) line += "<a \"b= ";
    return line + "/>";
}

void InlineTextGrowsLinearly(benchmark::State& state) {
    const std::string shortLine = HostileInlineLine(kShortPieces);
    const std::string longLine = HostileInlineLine(kGrowth * kShortPieces);
    EmojiText::InlineConversion out;
    const auto convert = [&](const std::string& line) {
        EmojiText::InlineMarkup::Convert(
            line, [](int, const std::string&) { return EmojiText::AtlasAnswer(); }, out);
        benchmark::DoNotOptimize(out.text.data());
    };
    bench::Compare(state, kLinearLimit, [&] { convert(longLine); }, [&] { convert(shortLine); });
}
BENCHMARK(InlineTextGrowsLinearly);

void RichTextGrowsLinearly(benchmark::State& state) {
    const std::string shortLine = HostileRichLine(kShortPieces);
    const std::string longLine = HostileRichLine(kGrowth * kShortPieces);
    const auto parse = [](const std::string& line) {
        size_t tags = 0;
        RichMarkup::Parse(line, [&](const std::string&, const RichMarkup::Params& params) {
            tags += params.size();
        });
        benchmark::DoNotOptimize(tags);
    };
    bench::Compare(state, kLinearLimit, [&] { parse(longLine); }, [&] { parse(shortLine); });
}
BENCHMARK(RichTextGrowsLinearly);

}  // namespace
}  // namespace xgame::XGUI
