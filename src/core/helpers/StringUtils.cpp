/*
 * Cleans typed text, converts character widths, shortens numbers for display and parses two
 * bracket notations. Text is UTF-8 throughout, so the functions that count or shift characters go
 * through UTF-16 or code points, while the parsers can search bytes directly because their
 * brackets are ASCII. The two cleaning entry points share one chain of patterns and differ in the
 * cut made before it. The parsers skip brackets that are not closed instead of failing.
 */
#include "core/helpers/StringUtils.h"

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/base/Numbers.h"
#include "engine/base/Regex.h"
#include "engine/base/Text.h"
#include "engine/base/Utf16.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGame::Utils {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr char16_t kFirstNonAscii = 0x80;
constexpr char16_t kFullWidthBlock = 0xFF00;
constexpr int kBlockSize = 0x100;
// A full-width form has the ASCII code less 32 as its low byte: A is 0x41 and its wide form is
// 0xFF21.
constexpr int kFullWidthShift = 32;
constexpr int64_t kWan = 10'000;
constexpr int64_t kYi = 100'000'000;

// "(*UCP)" lets "\s" match every kind of blank, such as the ideographic one.
struct Patterns {
    // The look-behind lets a match at the end start only at the first blank of a run, and the
    // possessive repeat never gives blanks back, so long runs inside the text are not scanned
    // again and again.
    engine::Regex outerBlanks{R"((*UCP)\A\s+|(?<!\s)\s++\z)"};
    // Applied from top to bottom. Break and paragraph tags must become line feeds before the last
    // pattern, which would delete them like any other tag.
    std::pair<engine::Regex, std::string_view> cleaning[4] = {
        {engine::Regex(R"((*UCP)[\s]{2,})"), " "},
        {engine::Regex(R"((?s)(<[b|B][r|R]/*>)+|(<[p|P].*?>))"), "\n"},
        {engine::Regex(R"((*UCP)(\s*&[n|N][b|B][s|S][p|P];\s*)+)"), " "},
        {engine::Regex(R"((?s)<.*?>)"), ""},
    };
};

std::string TrimAllBlanks(std::string_view text) {
    return engine::Immortal<Patterns>().outerBlanks.Replace(text, "");
}

std::string Clean(std::string text) {
    for (const auto& [pattern, replacement] : engine::Immortal<Patterns>().cleaning) {
        text = pattern.Replace(text, replacement);
    }
    return engine::Replace(text, "'", "''");
}

}  // namespace

void StringUtils::Describe(engine::TypeBuilder<StringUtils>& type) {
    type.Function<&VldInt>("VldInt(text)")
        .Function<&IsChina>("IsChina(text)")
        .Function<&VldString>("VldString(text)")
        .Function<&InputText>("InputText(text, maxLength)")
        .Function<&GetHtmlEditReplace>("GetHtmlEditReplace(text)")
        .Function<&GetSubString>("GetSubString(text, width, addDots)")
        .Function<&GetQuanJiao>("GetQuanJiao(text)")
        .Function<&GetBanJiao>("GetBanJiao(text)")
        .Function<&FormattingNumber>("FormattingNumber(number)")
        .Function<&FormattingFloat>("FormattingFloat(number)")
        .Function<&AnalysisToArray>("AnalysisToArray(text)")
        .Function<&AnalysisRtf>("AnalysisRtf(text)");
}

bool StringUtils::VldInt(std::optional<std::string_view> text) {
    return !text || engine::ParseInt(*text).has_value();
}

bool StringUtils::IsChina(std::string_view text) {
    // In UTF-8 every byte of a character outside ASCII is 0x80 or more, so the last byte is
    // enough.
    return !text.empty() && static_cast<unsigned char>(text.back()) >= kFirstNonAscii;
}

std::string StringUtils::VldString(std::string_view text) {
    return Clean(TrimAllBlanks(text));
}

std::string StringUtils::InputText(std::string_view text, int maxLength) {
    // The cut comes between trimming and cleaning, so maxLength limits the typed text and not the
    // result: "a'b" cut to 2 gives "a'" and then "a''". A negative maxLength counts as 0.
    return Clean(
        std::string(engine::Utf16Substring(TrimAllBlanks(text), 0, std::max(maxLength, 0))));
}

std::string StringUtils::GetHtmlEditReplace(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
        {"'", "''"}, {"&nbsp;", " "}, {",", "，"}, {"%", "％"}, {"script", ""}, {".js", ""}};
    std::string result(text);
    // Each pair works on the result of the pairs before it, so their order matters.
    for (const auto& [from, to] : kReplacements) result = engine::Replace(result, from, to);
    return result;
}

std::string StringUtils::GetSubString(std::string_view text, int width, bool addDots) {
    size_t end = 0;
    for (int64_t used = 0; end < text.size();) {
        const size_t start = end;
        const char32_t c = engine::NextCodePoint(text, end);
        const auto units = static_cast<int>(engine::Utf16Length(text.substr(start, end - start)));
        // A character that needs two UTF-16 units counts 4.
        used += c == '?' || c >= kFirstNonAscii ? 2 * units : 1;
        // end is already past this character, so it is kept: "a中b" with width 2 counts 1, then 3,
        // and gives "a中".
        if (used > width) break;
    }
    return std::string(text.substr(0, end)) + (addDots && width < std::ssize(text) ? "..." : "");
}

std::string StringUtils::GetQuanJiao(std::string_view text) {
    std::u16string units = engine::ToUtf16(text);
    for (char16_t& c : units) {
        // Adding the block size keeps the remainder from going negative for codes below 32: 0x0A
        // becomes 0xFFEA, which GetBanJiao turns back into 0x0A.
        if (c < kBlockSize) c = kFullWidthBlock + (c - kFullWidthShift + kBlockSize) % kBlockSize;
    }
    return engine::ToUtf8(units);
}

std::string StringUtils::GetBanJiao(std::string_view text) {
    std::u16string units = engine::ToUtf16(text);
    for (char16_t& c : units) {
        // Only the low byte is kept, so 0xFF21 plus 32 is 0xFF41 and gives 0x41. Characters below
        // the block stay as they are.
        if (c >= kFullWidthBlock) c = (c + kFullWidthShift) % kBlockSize;
    }
    return engine::ToUtf8(units);
}

std::string StringUtils::FormattingNumber(int64_t number) {
    // The division drops the remainder, so 199,999 shows as 19万. Negative numbers pass both tests
    // and are written in full.
    if (number >= kYi) return std::to_string(number / kYi) + "亿";
    if (number >= 10 * kWan) return std::to_string(number / kWan) + "万";
    return std::to_string(number);
}

std::string StringUtils::FormattingFloat(float number) {
    const std::string plain = engine::ToText(number);
    return engine::Contains(plain, ".") ? engine::ToText(number, "N1") : plain;
}

StringUtils::Rows StringUtils::AnalysisToArray(std::optional<std::string_view> text) {
    Rows rows;
    std::string_view rest = text.value_or("");
    while (true) {
        const size_t open = rest.find('[');
        const size_t close = rest.find(']', open);
        // One test covers both ends: without an opening bracket the search for the closing one
        // starts at npos and finds nothing.
        if (close == kNowhere) return rows;
        rows.push_back(engine::Split(rest.substr(open + 1, close - open - 1), ','));
        rest.remove_prefix(close + 1);
    }
}

StringUtils::Rows StringUtils::AnalysisRtf(std::optional<std::string_view> text) {
    if (!text) {
        engine::LogWarning("富文本格式有问题:");
        return {};
    }
    Rows rows;
    const auto add = [&](const char* kind, size_t from, size_t to) {
        // Empty pieces give no row, so adjacent brackets have no "normal" row between them.
        if (from < to) rows.push_back({kind, std::string(text->substr(from, to - from))});
    };
    size_t plainStart = 0;
    size_t open = 0;
    while ((open = text->find_first_of("{[", open)) != kNowhere) {
        const bool isItem = (*text)[open] == '{';
        const size_t close = text->find(isItem ? '}' : ']', ++open);
        // open is already past the bracket and plainStart has not moved, so an unclosed bracket
        // stays in the plain text: "a{b" gives one "normal" row.
        if (close == kNowhere) continue;
        add("normal", plainStart, open - 1);
        add(isItem ? "item" : "param", open, close);
        // The search resumes behind the closing bracket, so brackets of the other kind inside a
        // piece remain part of it: "{[x]}" is the item "[x]".
        open = plainStart = close + 1;
    }
    add("normal", plainStart, text->size());
    return rows;
}

}  // namespace xgame::XGame::Utils
