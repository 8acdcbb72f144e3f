#pragma once

#include <string_view>

namespace engine {

/// What an input field takes. `Password` and `Pin` also hide it.
enum class InputContent { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };

constexpr bool IsSecret(InputContent content) {
    return content == InputContent::Password || content == InputContent::Pin;
}

/// Whether `character` may be put between the two texts.
bool AcceptsCharacter(InputContent content, std::u16string_view before, char32_t character,
                      std::u16string_view after);

}  // namespace engine
