/*
 * Cuts, compares and converts text byte by byte, without regard to the locale. Split, SplitLines,
 * Replace and PercentDecode share one pattern: they take a piece off the front of their own view
 * and go on with the rest, so the caller's text stays as it is. Case folding rests on Lower and
 * Upper, which change nothing but ASCII letters, so longer UTF-8 sequences survive it.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLetterOrDigit(char c) {
    return Lower(c) != Upper(c) || (c >= '0' && c <= '9');
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // Without the first check an empty separator would be found at 0 forever, removing nothing;
    // with it the whole text is one piece.
    for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != kNowhere;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        // Two tests in this order take CR LF as one end, while LF CR counts as two: "a\n\rb" gives
        // "a", "" and "b".
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // The minimum matters when every character is trimmed: substr throws for npos, but gives an
    // empty view at the size.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    const size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == kNowhere ? 0 : last + 1);
}

std::string_view SkipByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != kNowhere;) {
        result.append(text.substr(0, at)).append(to);
        // What was put in is not searched again: "aaa" with "aa" replaced by "a" gives "aa".
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // An empty part is found as an empty range, which looks like a miss, hence the second test.
    return !std::ranges::search(text, part, {}, Lower, Lower).empty() || part.empty();
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The byte must be unsigned, or values from 0x80 up could give negative indices. 0xAF gives 10
    // and 15, so "af".
    for (const unsigned char byte : bytes) hex += {kDigits[byte / 16], kDigits[byte % 16]};
    return hex;
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
    std::string result;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || kept.find(c) != kNowhere) {
            result += c;
        } else {
            result += '%' + ToUpper(ToHex({&c, 1}));
        }
    }
    return result;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        unsigned char byte = 0;
        const char* at = text.data();
        // Both digits must be consumed: "%4G" stops after the 4, so only the percent sign is
        // copied and reading goes on at the 4.
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
                             std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3;
        result += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return result;
}

}  // namespace engine
