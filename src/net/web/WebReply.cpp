/*
 * Takes a web service's reply from compressed bytes to a result code in separate steps: inflate,
 * decode, parse, read the code. Decode undoes form encoding and then walks the text once, handing
 * each backslash to TakeEscape. The helpers share one view of the remaining text and shorten it as
 * they read, so the walk resumes right behind an escape. Malformed escapes throw, whereas text
 * that does not parse gives a null value.
 */
#include "net/web/WebReply.h"

#include <stdexcept>

#include "engine/base/Compression.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Regex.h"
#include "engine/base/Text.h"
#include "engine/base/Utf16.h"

namespace xgame {
namespace {

constexpr int kOctal = 8;
constexpr int kHexadecimal = 16;

[[noreturn]] void Refuse() {
    throw std::runtime_error("the web service's reply has a backslash that begins no escape");
}

// An empty rest here means that the text ended inside an escape, for example after a lone
// backslash.
char16_t Take(std::u16string_view& rest) {
    if (rest.empty()) Refuse();
    const char16_t unit = rest.front();
    rest.remove_prefix(1);
    return unit;
}

char16_t ToUpper(char16_t unit) {
    return unit >= 'a' && unit <= 'z' ? static_cast<char16_t>(unit - 'a' + 'A') : unit;
}

// Stops at the first character that is no digit of the base, or after `maxDigits`: of "00412" a
// four-digit read takes 0041 and leaves the "2". Four hexadecimal digits just fill a char16_t.
char16_t TakeNumber(std::u16string_view& rest, int base, int minDigits, int maxDigits) {
    const auto digits = std::u16string_view(u"0123456789ABCDEF").substr(0, base);
    size_t value = 0;
    int count = 0;
    for (; count < maxDigits && !rest.empty(); ++count, rest.remove_prefix(1)) {
        const size_t digit = digits.find(ToUpper(rest.front()));
        if (digit == digits.npos) break;
        value = value * base + digit;
    }
    if (count < minDigits) Refuse();
    return static_cast<char16_t>(value);
}

char16_t TakeControl(std::u16string_view& rest) {
    const char16_t name = ToUpper(Take(rest));
    if (name < '@' || name > '_') Refuse();
    // "@" to "_" map to 0 to 31, so "\cJ" and "\cj" both give 10, a line feed.
    return static_cast<char16_t>(name - '@');
}

/// `rest` begins after the backslash.
char16_t TakeEscape(std::u16string_view& rest) {
    static const engine::Regex s_WordCharacter(R"([\p{L}\p{Nd}_])");
    constexpr std::u16string_view kNames = u"nrtfvabe";
    constexpr std::u16string_view kNamed = u"\n\r\t\f\v\a\b\x1B";

    // Looks before taking, since the first digit belongs to the number. "\101" gives 65, "A";
    // "\777" is 511, of which the cast keeps the low byte, 255.
    if (!rest.empty() && rest.front() >= '0' && rest.front() <= '7') {
        return static_cast<unsigned char>(TakeNumber(rest, kOctal, 1, 3));
    }
    const char16_t unit = Take(rest);
    if (unit == 'u') return TakeNumber(rest, kHexadecimal, 4, 4);
    if (unit == 'x') return TakeNumber(rest, kHexadecimal, 2, 2);
    if (unit == 'c') return TakeControl(rest);
    // The two lists pair up by position, so they must be changed together.
    if (const size_t place = kNames.find(unit); place != kNames.npos) return kNamed[place];
    // Other letters, digits and the underscore are refused; punctuation stands for itself, as in
    // "\/" or an escaped quote.
    if (s_WordCharacter.IsMatch(engine::ToUtf8({&unit, 1}))) Refuse();
    return unit;
}

}  // namespace

std::string WebReply::Decompress(std::string_view body) {
    // The limit of 16 MiB matters because a small body can inflate to a huge one.
    return engine::ZlibDecompress(body, kMaxInflatedSize);
}

// Plus signs are replaced before the percent-decoding, or an encoded plus would turn into a space
// as well: "a+b%2Bc" gives "a b+c".
std::string WebReply::Decode(std::string_view text) {
    // In UTF-16, so that two escapes can make one character.
    const std::u16string escaped =
        engine::ToUtf16(engine::PercentDecode(engine::Replace(text, "+", " ")));
    std::u16string plain;
    for (std::u16string_view rest = escaped; !rest.empty();) {
        const char16_t unit = Take(rest);
        // What an escape yields is not scanned again: a doubled backslash followed by "n" ends as
        // one backslash and "n", not as a line feed.
        plain += unit == '\\' ? TakeEscape(rest) : unit;
    }
    return engine::ToUtf8(plain);
}

engine::Json WebReply::Parse(std::string_view text) {
    try {
        return engine::Json::Parse(text);
    } catch (const std::exception&) {
        return {};
    }
}

int WebReply::CodeOf(const engine::Json& reply) {
    const engine::Json* code = reply.Find("code");
    if (code && code->IsNumber()) return engine::SaturateCast<int>(code->AsNumber());
    // A text that is no number counts as 0, like a missing code.
    return code && code->IsText() ? engine::ParseInt(code->AsText()).value_or(0) : 0;
}

}  // namespace xgame
