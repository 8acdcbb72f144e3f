#pragma once

#include <string>

namespace xgame::pack {

/// Adds line numbers to a report of mistakes in hand-written JSON: "file:line: place: what". The
/// places in a line (nodes, components, fields) are looked for in the file in turn, each as a
/// quoted word after the last, and the line is that of the last one found; a line whose first
/// place cannot be found is left as it stands.
std::string AddLineNumbers(const std::string& report, const std::string& gamePath);

}  // namespace xgame::pack
