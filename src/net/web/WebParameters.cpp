/*
 * Turns Lua tables into web parameters and writes them as a query or as a path, with a signature.
 * ReadParameters makes the list, flattening nested tables into query text where asked. Every
 * writer then passes through Prepare, which drops, escapes and sorts, so the text that is signed
 * has the same values and order as the text that is sent. The signature is the MD5 of the query
 * form followed by the salt.
 */
#include "net/web/WebParameters.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Md5.h"
#include "engine/base/Regex.h"
#include "engine/base/Text.h"
#include "engine/base/Utf16.h"
#include "engine/script/LuaValue.h"

namespace xgame {
namespace {

using engine::LuaTable;
using engine::LuaValue;

// The outermost table has depth 0, so depth 32 is still read and 33 throws. Without a limit, a
// table that contains itself would recurse until the stack ran out.
constexpr int kMaxNesting = 32;

// Kinds that do not count become an empty text, which makes Prepare leave the parameter out.
std::string TextOf(const LuaValue& value, bool isInMap) {
    using enum LuaValue::Type;
    switch (value.GetType()) {
        case Text:
        case Integer: return value.ToText();
        case Number: return isInMap ? engine::ToText(value.As<double>()) : value.ToText();
        case Boolean: return isInMap ? engine::ToText(value.As<bool>()) : "";
        default: return "";
    }
}

WebParameters Read(const LuaTable& table, TableReading reading, int depth) {
    if (depth > kMaxNesting) {
        throw std::invalid_argument("a table of parameters contains itself, or is nested too deep");
    }
    WebParameters parameters;
    for (const auto& [key, value] : table.Pairs()) {
        // Skips the numbered entries of a list, for instance.
        if (!reading.isMap && key.GetType() != LuaValue::Type::Text) continue;
        WebParameter parameter{TextOf(key, reading.isMap), TextOf(value, reading.isMap)};
        if (reading.isNested && value.GetType() == LuaValue::Type::Table) {
            // Inner tables are read by the stricter rules even when the outer one is a map. {a =
            // {b = 1, c = 2}} gives "a" the value "b=1&c=2"; an empty table gives an empty value,
            // which is dropped later.
            parameter.value = GenUrlParam(Read(LuaTable{value}, {.isNested = true}, depth + 1));
            // The inner values were escaped by GenUrlParam. A second pass would also encode the
            // "=" and "&" between them.
            parameter.isEscaped = true;
        }
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

bool IsAsciiWithin(char16_t unit, char first, char last) {
    return unit >= first && unit <= last;
}

bool IsLetterOrDigit(char16_t unit) {
    return IsAsciiWithin(unit, 'a', 'z') || IsAsciiWithin(unit, 'A', 'Z') ||
           IsAsciiWithin(unit, '0', '9');
}

/// Punctuation, then digits, then letters whatever their case.
std::vector<int> SortWeights(std::string_view key) {
    constexpr std::string_view kPunctuation = " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";
    std::vector<int> weights;
    for (const char each : engine::ToLower(key)) {
        const size_t place = kPunctuation.find(each);
        const bool isPunctuation = place != std::string_view::npos;
        // Punctuation weighs 0 to 32 by its place, and any other byte 33 plus its value: "_" is 1,
        // "1" is 82 and "a" is 130. So "user_id" comes before "userid". The unsigned cast keeps
        // bytes above 127 behind the letters instead of making them negative.
        weights.push_back(static_cast<int>(
            isPunctuation ? place : kPunctuation.size() + static_cast<unsigned char>(each)));
    }
    return weights;
}

/// Drops what is empty, escapes the rest, and puts it in the order that the services sign.
WebParameters Prepare(WebParameters parameters, std::string_view portType = "",
                      std::string_view portName = "") {
    std::erase_if(parameters, [](const WebParameter& each) { return each.value.empty(); });
    for (WebParameter& each : parameters) {
        if (!each.isEscaped) each.value = EscapeURL(each.value, portType, portName);
    }
    // The order is part of what is signed, so a change here changes the signatures.
    std::ranges::sort(parameters, [](const WebParameter& a, const WebParameter& b) {
        const auto order = SortWeights(a.key) <=> SortWeights(b.key);
        // "id" comes before "ID", because "i" has the greater byte value.
        return order != 0 ? order < 0 : a.key > b.key;  // Of twins, the lower-case one is first.
    });
    return parameters;
}

std::string JoinPairs(const WebParameters& parameters, std::string_view inside,
                      std::string_view between) {
    std::vector<std::string> pairs;
    for (const WebParameter& each : parameters) {
        pairs.push_back(std::string(each.key).append(inside).append(each.value));
    }
    return engine::Join(pairs, between);
}

// Takes a copy, because the salt is appended to it: "a=1&b=2" with the salt "xyz" is hashed as
// "a=1&b=2xyz". The salt itself never enters the address.
std::string Sign(std::string query, std::string_view salt) {
    return engine::Md5::Of(query.append(salt));
}

}  // namespace

WebParameters ReadParameters(const LuaTable& table, TableReading reading) {
    return table ? Read(table, reading, 0) : WebParameters();
}

std::string EscapeURL(std::string_view text, std::string_view portType, std::string_view portName) {
    static const engine::Regex s_ReplaceSpecialRegex(R"([<>=*/\t-\r\x{85}\p{Z}]|%3D|%3A|%2F)");
    std::u16string units = engine::ToUtf16(text);
    if (portType == "order" || portName == "feed_back" || portName == "get_my_question") {
        // Must precede the encoding, after which these characters could no longer be found. "a
        // b/c" becomes "abc", and an already encoded "%2F" goes too.
        units = engine::ToUtf16(s_ReplaceSpecialRegex.Replace(engine::ToUtf8(units), ""));
    }

    std::string escaped;
    for (const char16_t unit : units) {
        if (IsLetterOrDigit(unit) || unit == '.' || unit == '-' || unit == '_') {
            escaped += static_cast<char>(unit);
            continue;
        }
        // Each UTF-16 unit is encoded alone: "é" gives "%C3%A9" and a line feed "%A", while the
        // halves of a surrogate pair are never joined.
        for (const unsigned char byte : engine::ToUtf8({&unit, 1})) {
            escaped += engine::Format("%{0:X}", byte);
        }
    }
    return escaped;
}

std::string GenUrlParam(WebParameters parameters) {
    return JoinPairs(Prepare(std::move(parameters)), "=", "&");
}

std::string GenSignedQuery(WebParameters parameters, std::string_view salt) {
    const std::string query = GenUrlParam(std::move(parameters));
    return query + "&sign=" + Sign(query, salt);
}

std::string GenSCParameters(WebParameters parameters, std::string_view portType,
                            std::string_view portName, std::string_view salt) {
    // Prepared once for both uses below. The path holds "a/1/b/2", yet the signature covers the
    // query form "a=1&b=2".
    parameters = Prepare(std::move(parameters), portType, portName);
    return engine::Format("/{0}/{1}/{2}/sign/{3}", portType, portName,
                          JoinPairs(parameters, "/", "/"),
                          Sign(JoinPairs(parameters, "=", "&"), salt));
}

}  // namespace xgame
