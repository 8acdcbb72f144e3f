#pragma once

#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

/// Drops the fraction. Values out of range give the nearest limit, and NaN gives 0.
template <std::integral Int, std::floating_point Float>
constexpr Int SaturateCast(Float value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value <= static_cast<Float>(Limits::min())) return Limits::min();
    if (value >= static_cast<Float>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

/// Shifts by `count` modulo the width of `Int`, so that every count is defined.
template <std::integral Int>
constexpr Int ShiftLeft(Int value, int count) {
    return static_cast<Int>(value << (count & static_cast<int>(8 * sizeof(Int) - 1)));
}

template <std::integral Int>
constexpr Int ShiftRight(Int value, int count) {
    return static_cast<Int>(value >> (count & static_cast<int>(8 * sizeof(Int) - 1)));
}

template <std::integral Int>
constexpr Int WrappingAdd(Int a, std::type_identity_t<Int> b) {
    __builtin_add_overflow(a, b, &a);
    return a;
}

template <std::integral Int>
constexpr Int WrappingSubtract(Int a, std::type_identity_t<Int> b) {
    __builtin_sub_overflow(a, b, &a);
    return a;
}

template <std::integral Int>
constexpr Int WrappingMultiply(Int a, std::type_identity_t<Int> b) {
    __builtin_mul_overflow(a, b, &a);
    return a;
}

/// Advances `counter` and returns it. After the largest value comes 1, so an id is never 0.
template <std::integral Int>
constexpr Int NextId(Int& counter) {
    counter = counter == std::numeric_limits<Int>::max() ? 1 : counter + 1;
    return counter;
}

namespace detail {
/// `text` without the blanks around it and without a plus sign.
std::string_view BareNumber(std::string_view text);
}  // namespace detail

/// The integer that the whole text spells, if `Int` holds it. Blanks around it and a plus sign are
/// allowed. No locale is consulted.
template <std::integral Int = int>
std::optional<Int> ParseInt(std::string_view text, int base = 10) {
    text = detail::BareNumber(text);
    const char* end = text.data() + text.size();
    Int value{};
    const auto result = std::from_chars(text.data(), end, value, base);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

/// As `ParseInt`, for finite numbers such as "-1.5" and "2e3".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
