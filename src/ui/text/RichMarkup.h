#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"

namespace xgame::XGUI {

/// The markup of rich text: plain runs and self-closing tags such as `<img path="a.png" />`.
/// Tags do not nest, and a "<" that no "/>" closes is plain text to the end.
namespace RichMarkup {

using Params = std::map<std::string, std::string>;

/// One piece of a marked-up string: plain text, or what lies between "<" and "/>".
struct Piece {
    bool isPlain = true;
    std::string_view content;
};

/// Plain runs and tags in turn, starting and ending with a plain run, which may be empty.
std::vector<Piece> Extract(std::string_view content);

/// Splits at each `separator` outside double quotes; a quote after a backslash does not count.
/// Empty pieces are kept, but for the last.
std::vector<std::string> SaftSplite(std::string_view content, char separator);

/// Calls `handler` for each piece in order. A plain run arrives as "lab" with its text under
/// "txt", taken literally. A parameter without "=" is left out.
void Parse(std::string_view content,
           engine::FunctionRef<void(const std::string& name, const Params& params)> handler);

}  // namespace RichMarkup

}  // namespace xgame::XGUI
