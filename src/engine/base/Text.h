#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kBlanks = " \t\n\v\f\r";

/// The pieces between separators, empty ones included: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// The lines without their ends (LF, CR LF or CR). A final line end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

template <class Texts>
std::string Join(const Texts& pieces, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& piece : pieces) {
        joined.append(before).append(piece);
        before = separator;
    }
    return joined;
}

/// These return views into `text`.
std::string_view Trim(std::string_view text, std::string_view characters = kBlanks);
std::string_view TrimStart(std::string_view text, std::string_view characters = kBlanks);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kBlanks);
std::string_view SkipByteOrderMark(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Replaces every occurrence, left to right. An empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Only ASCII letters have a case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// `part` is best written in lower case: only the text's letters are folded.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// Writes every byte as "%XX", apart from ASCII letters, digits and those in `kept`.
std::string PercentEncode(std::string_view text, std::string_view kept = "-._~");

/// A percent sign without two hexadecimal digits after it stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace engine
