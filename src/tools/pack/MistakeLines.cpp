/*
 * Finds the place in a JSON file that a line of the report is about, and writes its line number
 * after the file name. AddLineNumbers splits the report, WithLineNumber takes one line apart, and
 * FindLine searches the file for the words from KeysOf. The JSON is searched as plain text and not
 * parsed, so the number is a best match.
 */
#include "tools/pack/MistakeLines.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Text.h"

namespace xgame::pack {
namespace {

using namespace engine;

constexpr std::string_view kSeparator = ": ";

/// "Hero/Sword", "Image" and "m_Items[2].size" give "Hero", "Sword", "Image", "m_Items" and "size":
/// node names, component types and field names.
std::vector<std::string> KeysOf(std::span<const std::string> places) {
    std::vector<std::string> keys;
    for (const std::string& place : places) {
        for (std::string& key : Split(Replace(place, "/", "."), '.')) {
            // Without a "[" the find gives npos and the key stays whole; a bare "[0]" shrinks to
            // nothing and is dropped.
            key.resize(std::min(key.size(), key.find('[')));
            if (!key.empty()) keys.push_back(std::move(key));
        }
    }
    return keys;
}

std::optional<int> FindLine(const std::string& text, std::span<const std::string> places) {
    std::optional<size_t> found;
    for (const std::string& key : KeysOf(places)) {
        const size_t next = text.find("\"" + key + "\"", found.value_or(0));
        // A missing key ends the search, and the last match still gives a line near the mistake.
        if (next == std::string::npos) break;
        found = next;
    }
    if (!found) return std::nullopt;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + *found, '\n'));
}

std::string WithLineNumber(const std::string& line, const std::string& gamePath) {
    std::vector<std::string> parts = Split(line, kSeparator);
    if (parts.size() < 3 || ExtensionOf(parts[0]) == ".lua") return line;
    const std::string path = JoinPath(gamePath, parts[0]);
    if (!IsSafeRelativePath(parts[0]) || !FileExists(path)) return line;
    const auto places = std::span(parts).subspan(1, parts.size() - 2);
    const std::optional<int> number = FindLine(ReadFile(path), places);
    if (!number) return line;
    return parts[0] + ":" + std::to_string(*number) + line.substr(parts[0].size());
}

}  // namespace

std::string AddLineNumbers(const std::string& report, const std::string& gamePath) {
    std::vector<std::string> lines;
    for (const std::string& line : Split(report, '\n')) {
        lines.push_back(WithLineNumber(line, gamePath));
    }
    return Join(lines, "\n");
}

}  // namespace xgame::pack
