#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One argument of a composite format: null, a boolean, a number, a text, an enumeration, or
/// anything with a `ToString()`. A text is borrowed, unless it is a temporary `std::string`.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(std::same_as<bool> auto value) : m_Borrowed(value ? "True" : "False") {}
    FormatArg(std::same_as<char> auto value) : m_Owned(1, value) {}
    FormatArg(float value) : m_Kind(Kind::Float), m_Real(value) {}
    FormatArg(double value) : m_Kind(Kind::Double), m_Real(value) {}
    FormatArg(const char* text) : m_Borrowed(text ? text : "") {}
    FormatArg(std::string_view text) : m_Borrowed(text) {}
    FormatArg(const std::string& text) : m_Borrowed(text) {}
    FormatArg(std::string&& text) : m_Owned(std::move(text)) {}

    template <std::integral Int>
        requires(!std::same_as<Int, bool> && !std::same_as<Int, char>)
    FormatArg(Int value)
        : m_Kind(std::is_signed_v<Int> ? Kind::Signed : Kind::Unsigned),
          m_IntegerSize(sizeof(Int)),
          m_Integer(static_cast<uint64_t>(value)) {}

    /// Prints the name that an `EnumName(value)` beside the enumeration gives, or else the number.
    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArg(Enum value) : FormatArg(+static_cast<std::underlying_type_t<Enum>>(value)) {
        if constexpr (requires { EnumName(value); }) {
            FormatArg named(EnumName(value));
            if (!named.Text().empty()) *this = std::move(named);
        }
    }

    template <class T>
        requires requires(const T& value) { std::string(value.ToString()); }
    FormatArg(const T& value) : m_Owned(value.ToString()) {}

    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

    /// The value as text. Only numbers heed `style`.
    std::string Print(std::string_view style) const;

private:
    enum class Kind : uint8_t { Text, Signed, Unsigned, Float, Double };

    std::string_view Text() const { return m_Owned.empty() ? m_Borrowed : m_Owned; }
    std::string PrintPlain() const;
    std::string PrintHex(bool upperCase, size_t digits) const;
    std::string ExactDigits() const;

    Kind m_Kind = Kind::Text;
    uint8_t m_IntegerSize = 0;
    uint64_t m_Integer = 0;
    double m_Real = 0;
    std::string_view m_Borrowed;
    std::string m_Owned;
};

/// Fills each `{index[,width][:style]}` in `format`; "{{" and "}}" are braces. Throws when the
/// format is malformed or names an argument that is not there. No locale is consulted.
///
/// A negative width aligns left. The styles are F (fixed), N (grouped), P (per cent), D (digits)
/// and X (hexadecimal), each with an optional count, and pictures such as "00" and "0.0#".
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

inline std::string Format(std::string_view format, std::span<const FormatArg> args) {
    return FormatList(format, args);
}

template <class... Args>
    requires(std::constructible_from<FormatArg, const Args&> && ...)
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// What "{0:style}" gives for `value`.
inline std::string ToText(const FormatArg& value, std::string_view style = {}) {
    return value.Print(style);
}

}  // namespace engine
