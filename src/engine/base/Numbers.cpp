/*
 * Parses finite floating-point numbers with `std::from_chars` and prepares text for the integer
 * parser too.
 */
#include "engine/base/Numbers.h"

#include <cmath>

#include "engine/base/Text.h"

namespace engine {
namespace {

template <class Float>
std::optional<Float> ParseFinite(std::string_view text) {
    text = detail::BareNumber(text);
    const char* end = text.data() + text.size();
    Float value{};
    const auto result = std::from_chars(text.data(), end, value);
    // Trailing text such as "1.5x" is refused, and so are "inf" and "nan", which `from_chars`
    // accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view detail::BareNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign. "+-5" keeps its plus and so fails, where dropping it would
    // read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseFinite<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseFinite<double>(text);
}

}  // namespace engine
