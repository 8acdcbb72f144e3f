#include "engine/base/Format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/base/Utf16.h"

namespace engine {
namespace {

constexpr int kMaxWidth = 10'000;
constexpr size_t kMaxCount = 99;
constexpr size_t kNowhere = std::string_view::npos;

/// How a number is laid out.
struct Layout {
    size_t wholeDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

/// Reads a picture such as "#,##0.0#%".
Layout ReadPicture(std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    const size_t last = picture.find_last_of("0#");
    if (last == kNowhere) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number style", picture));
    }
    const std::string_view digits = picture.substr(first, last + 1 - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.wholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .minDecimals = decimals.rfind('0') + 1,
            .maxDecimals = decimals.size(),
            .grouped = Contains(whole, ","),
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(last + 1)};
}

/// Adds one to the last digit.
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// Lays out a number given as "-123.456". Rounding the digits rather than the binary value takes
/// 1.005 to "1.01", as a reader expects.
std::string LayOut(std::string_view number, const Layout& layout) {
    const bool negative = number.starts_with('-');
    number.remove_prefix(negative ? 1 : 0);
    const size_t scale = Contains(layout.suffix, "%") ? 2 : 0;
    const size_t kept = std::min(number.find('.'), number.size()) + scale + layout.maxDecimals;

    std::string digits = Replace(number, ".", "");
    const bool roundsUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp) Increment(digits);

    const size_t point = digits.size() - layout.maxDecimals;
    std::string whole(TrimStart(digits.substr(0, point), "0"));
    std::string decimals(TrimEnd(digits.substr(point), "0"));
    const bool zero = whole.empty() && decimals.empty();
    if (whole.size() < layout.wholeDigits) whole.insert(0, layout.wholeDigits - whole.size(), '0');
    if (decimals.size() < layout.minDecimals) decimals.resize(layout.minDecimals, '0');
    for (size_t at = whole.size(); layout.grouped && at > 3;) whole.insert(at -= 3, ",");
    return fmt::format("{}{}{}{}{}{}", negative && !zero ? "-" : "", layout.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, layout.suffix);
}

template <class Float>
std::string ShortestFixed(Float value) {
    std::array<char, 400> buffer;  // A double has up to 309 digits before the point or 325 after.
    return {buffer.data(),
            std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

[[noreturn]] void Refuse(std::string_view format, std::string_view reason) {
    throw std::runtime_error(fmt::format("the format \"{}\" {}", format, reason));
}

/// Fills one "index,width:style".
std::string FillItem(std::string_view format, std::string_view item,
                     std::span<const FormatArg> args) {
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view style = item.substr(std::min(head.size() + 1, item.size()));
    const size_t comma = head.find(',');
    const auto index = ParseInt<size_t>(head.substr(0, comma));
    const auto width = comma == kNowhere ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || !width) Refuse(format, "has a malformed item");
    if (*index >= args.size()) Refuse(format, fmt::format("lacks its argument {}", *index));
    if (*width < -kMaxWidth || *width > kMaxWidth) Refuse(format, "has too large a width");

    std::string text = args[*index].Print(style);
    const size_t room = std::abs(*width);
    const size_t length = room == 0 ? 0 : Utf16Length(text);
    if (length < room) text.insert(*width < 0 ? text.size() : 0, room - length, ' ');
    return text;
}

}  // namespace

std::string FormatArg::Print(std::string_view style) const {
    if (m_Kind == Kind::Text) return std::string(Text());
    if (style.empty() || !std::isfinite(m_Real)) return PrintPlain();

    const bool isInteger = m_IntegerSize > 0;
    const auto count = ParseInt<size_t>(style.substr(1));
    if (style.size() == 1 || (count && *count <= kMaxCount)) {
        const size_t decimals = count.value_or(2);
        Layout layout{.minDecimals = decimals, .maxDecimals = decimals};
        switch (ToUpper(style)[0]) {
            case 'F': return LayOut(ExactDigits(), layout);
            case 'P': layout.suffix = "%"; [[fallthrough]];
            case 'N': layout.grouped = true; return LayOut(ExactDigits(), layout);
            case 'D':
                return LayOut(ExactDigits(),
                              {.wholeDigits = std::max<size_t>(count.value_or(1), 1)});
            case 'X':
                if (isInteger) return PrintHex(style[0] == 'X', count.value_or(1));
                throw std::runtime_error("only an integer can be written in hexadecimal");
            default: break;
        }
    }
    return LayOut(ExactDigits(), ReadPicture(style));
}

std::string FormatArg::PrintPlain() const {
    if (m_IntegerSize > 0) return ExactDigits();
    if (std::isnan(m_Real)) return "NaN";
    if (std::isinf(m_Real)) return m_Real < 0 ? "-Infinity" : "Infinity";
    return m_Real == 0 ? "0" : fmt::format("{:.{}G}", m_Real, m_Kind == Kind::Float ? 7 : 15);
}

std::string FormatArg::PrintHex(bool upperCase, size_t digits) const {
    const uint64_t bits = m_Integer & (~uint64_t{0} >> (64 - 8 * m_IntegerSize));
    const std::string hex = fmt::format("{:0{}x}", bits, digits);
    return upperCase ? ToUpper(hex) : hex;
}

std::string FormatArg::ExactDigits() const {
    if (m_Kind == Kind::Signed) return std::to_string(static_cast<int64_t>(m_Integer));
    if (m_Kind == Kind::Unsigned) return std::to_string(m_Integer);
    return m_Kind == Kind::Float ? ShortestFixed(static_cast<float>(m_Real))
                                 : ShortestFixed(m_Real);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    std::string_view rest = format;
    for (size_t at = 0; (at = rest.find_first_of("{}")) != kNowhere;) {
        result += rest.substr(0, at);
        rest.remove_prefix(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest[0];
            rest.remove_prefix(2);
            continue;
        }
        const size_t end = rest.find('}');
        if (end == 0 || end == kNowhere) Refuse(format, "has an unmatched brace");
        result += FillItem(format, rest.substr(1, end - 1), args);
        rest.remove_prefix(end + 1);
    }
    result += rest;
    return result;
}

}  // namespace engine
