/*
 * Turns text into colours and back. Parse sends both "#" digits and the digits of a matching name
 * through ParseDigits, so the two share one set of rules. ToHex goes through Color32, which clamps
 * and rounds the channels first.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::string_view digits;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", "00ffff"},    {"black", "000000"},    {"blue", "0000ff"},      {"brown", "a52a2a"},
    {"cyan", "00ffff"},    {"darkblue", "00008b"}, {"fuchsia", "ff00ff"},   {"gray", "808080"},
    {"green", "008000"},   {"grey", "808080"},     {"lightblue", "add8e6"}, {"lime", "00ff00"},
    {"magenta", "ff00ff"}, {"maroon", "800000"},   {"navy", "000080"},      {"olive", "808000"},
    {"orange", "ffa500"},  {"purple", "800080"},   {"red", "ff0000"},       {"silver", "c0c0c0"},
    {"teal", "008080"},    {"white", "ffffff"},    {"yellow", "ffff00"},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    // Five digits get width 2 but match neither 6 nor 8, so they are refused, as is an empty
    // string.
    const size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;

    const float full = width == 2 ? 255 : 15;
    // Starting from ones leaves alpha at 1 when the text has no alpha digits.
    Vector4 channels = Vector4::One();
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        std::uint8_t value = 0;
        const char* end = digits.data() + width;
        // Parsing stops at the first character that is not a hex digit, so a channel read only in
        // part fails. "f" gives 15 / 15 = 1 and "80" gives 128 / 255.
        if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
        channels[channel] = static_cast<float>(value) / full;
    }
    return Color(channels);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));

    // The parameter is unsigned because tolower is undefined for negative characters. Only the
    // input is lowered, so names in the table must be lower case.
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    for (const auto& [name, digits] : kNamedColors) {
        if (std::ranges::equal(text, name, {}, lower)) return ParseDigits(digits);
    }
    return std::nullopt;
}

std::string Color::ToHex() const {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const Color32 bytes(*this);
    std::string text;
    for (const std::uint8_t channel : {bytes.r, bytes.g, bytes.b, bytes.a}) {
        text += {kDigits[channel / 16], kDigits[channel % 16]};
    }
    return text;
}

}  // namespace engine
