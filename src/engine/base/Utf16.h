#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Strings are UTF-8, but the lengths and positions that scripts and meshes see count UTF-16 units.
// Throughout, a byte that is not part of a valid sequence counts as one U+FFFD.
namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Whether `unit` is the second half of a pair.
constexpr bool IsTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// The code point at `offset`, which must be inside the text and is moved past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
char32_t NextCodePoint(std::u16string_view text, size_t& offset);

/// Appends U+FFFD for what is no code point.
void AppendUtf8(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);

/// Half of a surrogate pair becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

size_t Utf16Length(std::string_view text);

/// The byte offset of the character that holds unit `index`; the text's size beyond its end.
size_t Utf8Offset(std::string_view text, size_t index);

/// `count` units from `start`, clamped to the text. A cut inside a pair moves to before the pair.
std::string_view Utf16Substring(std::string_view text, size_t start,
                                size_t count = std::string_view::npos);

}  // namespace engine
