/*
 * Converts between UTF-8 and UTF-16 and finds unit positions in UTF-8 text. Both NextCodePoint
 * overloads move on by at least one byte or unit even on bad input, so the loops built on them
 * end. Utf8Offset counts from the start of the text at every call, so its cost grows with the
 * index.
 */
#include "engine/base/Utf16.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace engine {
namespace {

constexpr char32_t kFirstLead = 0xD800;
constexpr char32_t kFirstTrail = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHalfRange = 0x400;
constexpr size_t kLongestSequence = 4;

bool IsLead(char32_t unit) {
    return unit >= kFirstLead && unit < kFirstTrail;
}

size_t UnitCount(char32_t codePoint) {
    return codePoint < kFirstPaired ? 1 : 2;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& offset) {
    if (static_cast<unsigned char>(text[offset]) < 0x80) return text[offset++];
    const std::string_view sequence = text.substr(offset, kLongestSequence);
    auto next = sequence.begin();
    // Only a fault at the very front matters, since the four-byte window may cut the next
    // character short. Skipping a single byte gives each stray byte its own U+FFFD.
    if (utf8::find_invalid(next, sequence.end()) == next) {
        ++offset;
        return kReplacementCharacter;
    }
    const char32_t codePoint = utf8::unchecked::next(next);
    offset += next - sequence.begin();
    return codePoint;
}

char32_t NextCodePoint(std::u16string_view text, size_t& offset) {
    const char32_t unit = text[offset++];
    if (IsLead(unit) && offset < text.size() && IsTrailSurrogate(text[offset])) {
        // D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200, which is U+1F600.
        return kFirstPaired + (unit - kFirstLead) * kHalfRange + (text[offset++] - kFirstTrail);
    }
    return IsLead(unit) || IsTrailSurrogate(unit) ? kReplacementCharacter : unit;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    const bool valid =
        codePoint <= kLastCodePoint && !IsLead(codePoint) && !IsTrailSurrogate(codePoint);
    utf8::unchecked::append(valid ? codePoint : kReplacementCharacter, std::back_inserter(text));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input: a character of one to three bytes takes one unit, one of four takes
    // two.
    units.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = NextCodePoint(text, offset);
        if (UnitCount(codePoint) == 1) {
            units += static_cast<char16_t>(codePoint);
        } else {
            units += static_cast<char16_t>(kFirstLead + (codePoint - kFirstPaired) / kHalfRange);
            // 0x10000 is a multiple of 0x400, so it need not be subtracted here.
            units += static_cast<char16_t>(kFirstTrail + codePoint % kHalfRange);
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) AppendUtf8(bytes, NextCodePoint(text, offset));
    return bytes;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    for (size_t offset = 0; offset < text.size();) length += UnitCount(NextCodePoint(text, offset));
    return length;
}

size_t Utf8Offset(std::string_view text, size_t index) {
    for (size_t offset = 0, units = 0; offset < text.size();) {
        const size_t start = offset;
        units += UnitCount(NextCodePoint(text, offset));
        // In "a", U+1F600, "b" the count runs 1, 3, 4, so units 1 and 2 both give byte 1.
        if (units > index) return start;
    }
    return text.size();
}

std::string_view Utf16Substring(std::string_view text, size_t start, size_t count) {
    if (start >= text.size()) return {};
    const size_t from = Utf8Offset(text, start);
    // The clamp keeps start plus a count of npos from overflowing. Units never outnumber bytes, so
    // it cuts nothing off.
    const size_t to = Utf8Offset(text, start + std::min(count, text.size()));
    return text.substr(from, to - from);
}

}  // namespace engine
