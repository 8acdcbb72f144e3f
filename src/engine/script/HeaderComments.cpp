/*
 * Collects documentation comments from C++ headers by matching lines, without parsing the
 * language. `Read` passes each header to `Scan`, which tracks the namespaces and classes around a
 * line to build full names, and stores what it finds through `Keep`; `Find` then looks a name up.
 * The matching leans on layout: namespaces open at the start of a line, members stand four spaces
 * deeper than their class, and a class ends with "};" at its own indent.
 */
#include "engine/script/HeaderComments.h"

#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Regex.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr std::string_view kDocPrefix = "///";
constexpr std::string_view kTrailingDoc = "///<";
constexpr size_t kMemberIndent = 4;

// A line of nothing but spaces counts as indented by its whole length. Tabs are not counted as
// indentation.
size_t IndentOf(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? line.size() : first;
}

// The result points into `text`, so it must not outlive the string behind it.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// The first paragraph of the "///" lines just above `index`, on one line.
std::string CommentAbove(const std::vector<std::string>& lines, size_t index) {
    // Walks up to the top of the block first, so that the lines can then be joined in reading
    // order. A bare "///" ends the paragraph.
    size_t first = index;
    while (first > 0 && Trimmed(lines[first - 1]).starts_with(kDocPrefix)) --first;
    std::string comment;
    for (size_t i = first; i < index; ++i) {
        const std::string_view text = Trimmed(Trimmed(lines[i]).substr(kDocPrefix.size()));
        if (text.empty()) break;
        comment += (comment.empty() ? "" : " ") + std::string(text);
    }
    return comment;
}

/// Without template arguments, so that "Callback<void()> onDone;" reads as a plain declaration.
std::string WithoutTemplateArguments(std::string line) {
    // The pattern matches only innermost brackets, so nesting takes several rounds: "std::map<int,
    // std::vector<int>> m;" becomes "std::map<int, std::vector> m;", then "std::map m;". The loop
    // stops once a round changes nothing.
    static const Regex s_Arguments("<[^<>]*>");
    for (std::string shorter; (shorter = s_Arguments.Replace(line, "")) != line;) line = shorter;
    return line;
}

/// The name that a member's line declares, or empty for a line that declares none.
std::string DeclaredName(std::string_view line) {
    // The name is the last word before one of `( = ; { [`, so "static constexpr int kMax = 4;"
    // gives "kMax". "public:" gives nothing, and neither does "int a, b;", as the pattern does not
    // cross a comma.
    static const Regex s_Declaration(R"(^\s*(?:[\w:]+[\s&*]+)*?[&*]?(~?\w+)\s*(?:\(|=|;|\{|\[))");
    const std::string plain =
        WithoutTemplateArguments(std::string(line.substr(0, line.find("//"))));
    const auto match = s_Declaration.Find(plain);
    // "return;" and "return (x);" fit the pattern with the keyword itself in the place of the
    // name.
    if (!match || match->groups[1] == "return") return {};
    return std::string(match->groups[1]);
}

}  // namespace

HeaderComments HeaderComments::Read(const std::string& folder) {
    HeaderComments comments;
    // The paths are relative to `folder`. Their order matters where two headers comment the same
    // name, because `Keep` favours the earlier.
    for (const std::string& path : ListTree(folder)) {
        if (ExtensionOf(path) == ".h") comments.Scan(ReadFile(JoinPath(folder, path)));
    }
    return comments;
}

void HeaderComments::Scan(std::string_view header) {
    static const Regex s_Namespace(R"(^namespace ([\w:]+) \{)");
    // Refusing a semicolon after the name leaves out forward declarations and classes written on
    // one line.
    static const Regex s_Class(R"(^(\s*)(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?(\w+)[^;]*$)");
    const std::vector<std::string> lines = SplitLines(header);
    std::vector<std::string> namespaces;
    // The classes around the current one, with their indents.
    std::vector<std::pair<size_t, std::string>> scopes;
    // The loop over a class's members below does not advance `start`, so this loop still reaches
    // the classes nested in that body and handles them in turn.
    for (size_t start = 0; start < lines.size(); ++start) {
        const std::string& line = lines[start];
        if (const auto opened = s_Namespace.Find(line)) {
            // A namespace that also closes on this line encloses nothing that follows.
            if (!Contains(line, "}")) namespaces.emplace_back(opened->groups[1]);
            scopes.clear();
        } else if ((line == "}" || line.starts_with("}  // namespace")) && !namespaces.empty()) {
            namespaces.pop_back();
            scopes.clear();
        }
        const auto found = s_Class.Find(lines[start]);
        if (!found) continue;
        // Classes at the same or a deeper indent have ended by now. With `ShaderPass` at 0 and
        // `Binding` at 4, `Binding` keeps `ShaderPass` as its scope, while another class at 0
        // drops both.
        const size_t classIndent = found->groups[1].size();
        while (!scopes.empty() && scopes.back().first >= classIndent) scopes.pop_back();
        std::vector<std::string> path = namespaces;
        for (const auto& scope : scopes) path.push_back(scope.second);
        path.emplace_back(found->groups[2]);
        scopes.emplace_back(classIndent, found->groups[2]);

        const std::string name = Join(path, "::");
        const std::string closing = std::string(found->groups[1]) + "};";
        Keep(name, CommentAbove(lines, start));
        for (size_t i = start + 1; i < lines.size() && lines[i] != closing; ++i) {
            // The exact match passes over wrapped lines, function bodies and the members of nested
            // classes, which get their own turn.
            if (IndentOf(lines[i]) != classIndent + kMemberIndent) continue;
            if (Trimmed(lines[i]).starts_with("//")) continue;
            const std::string member = DeclaredName(lines[i]);
            if (member.empty()) continue;
            // A trailing comment takes precedence over one above the line.
            const size_t trailing = lines[i].find(kTrailingDoc);
            std::string comment = trailing == std::string::npos
                                      ? CommentAbove(lines, i)
                                      : std::string(Trimmed(lines[i].substr(trailing + 4)));
            Keep(name + "::" + member, std::move(comment));
        }
    }
}

// The lookup creates an empty entry for a name without a comment, and a later comment may still
// fill it. Overloads share one key, so the first of them with a comment speaks for all.
void HeaderComments::Keep(const std::string& key, std::string comment) {
    std::string& kept = m_Comments[key];
    if (kept.empty()) kept = std::move(comment);
}

std::string HeaderComments::Find(std::string_view source) const {
    if (source.starts_with('&')) source.remove_prefix(1);
    // A lambda, an instance of a template, or something in an anonymous namespace.
    if (Contains(source, "<") || Contains(source, "(")) return {};
    // The map's `std::less<>` lets it search by `string_view` without building a string.
    const auto comment = m_Comments.find(source);
    return comment == m_Comments.end() ? std::string() : comment->second;
}

}  // namespace engine
