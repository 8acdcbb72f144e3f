/*
 * Judges a single character by the kind of content and by the text on either side of its place.
 */
#include "engine/canvas/controls/input/InputContent.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool HasPoint(std::u16string_view text) {
    return text.find(u'.') != std::u16string_view::npos;
}

}  // namespace

bool AcceptsCharacter(InputContent content, std::u16string_view before, char32_t character,
                      std::u16string_view after) {
    switch (content) {
        case InputContent::IntegerNumber:
        case InputContent::DecimalNumber:
            // Nothing may go in front of a minus sign, not even a digit.
            if (after.starts_with(u'-')) return false;
            if (character == '-') return before.empty();
            if (character != '.') return IsDigit(character);
            // One point in the whole number: "." is refused before "2.5" as well as after it.
            return content == InputContent::DecimalNumber && !HasPoint(before) && !HasPoint(after);
        // ASCII only, so accented letters are refused.
        case InputContent::Alphanumeric: return IsDigit(character) || IsLetter(character);
        case InputContent::Pin: return IsDigit(character);
        default: return true;
    }
}

}  // namespace engine
