/*
 * Decides where a line may end by looking at two neighbouring characters. The tests in
 * `CanBreakBetween` run from strongest to weakest, and the first that applies decides.
 */
#include "engine/canvas/text/LineBreaking.h"

#include <string_view>

namespace engine {
namespace {

constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverStartALine =
    U"!%),.:;?]}’”…、。〉》」』】〕！％），．：；？］｝";
constexpr std::u32string_view kNeverEndALine = U"([{‘“〈《「『【〔（［｛";

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

}  // namespace

bool IsBreakingBlank(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // A run of blanks stays with the text before it, and the break comes after its last one.
    if (IsBreakingBlank(after)) return false;
    if (IsBreakingBlank(before)) return true;
    if (before == kNoBreakSpace || after == kNoBreakSpace) return false;
    // Keeps "-5" together but lets "well-known" break after the hyphen.
    if (before == U'-') return after > U'9';
    if (before < kFirstIdeographic && after < kFirstIdeographic) return false;
    return !IsIn(kNeverEndALine, before) && !IsIn(kNeverStartALine, after);
}

}  // namespace engine
