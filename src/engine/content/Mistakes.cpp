/*
 * Gathers errors as lines of text, each with the place where it arose, so that work can go on
 * after the first one. `At` calls nest: each adds to `m_Place`, turns an exception into lines
 * through `Add`, and takes its addition off again. `ThrowIfAny` passes the lines on as a
 * `MistakeReport`, which an outer `At` takes apart and puts behind its own place.
 */
#include "engine/content/Mistakes.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// Hostile content could otherwise make a report far larger than itself.
constexpr size_t kMaxLines = 500;
constexpr size_t kMaxLineLength = 1000;

}  // namespace

void Mistakes::Add(std::string_view what, MistakeKind kind, std::string_view circle) {
    for (const std::string& line : Split(what, '\n')) {
        if (m_Lines.size() == kMaxLines) m_Lines.push_back({"and more mistakes"});
        if (m_Lines.size() > kMaxLines) return;
        // The limit of 1000 covers the place and the text together.
        m_Lines.push_back({(m_Place + line).substr(0, kMaxLineLength), kind, std::string(circle)});
    }
}

void Mistakes::At(std::string_view place, FunctionRef<void()> work) {
    // Inside `At("a.json")`, a call of `At("name")` makes the place "a.json: name: ". Cutting back
    // to the old length restores "a.json: ".
    const size_t outer = m_Place.size();
    if (!place.empty()) m_Place.append(place).append(": ");
    try {
        work();
    } catch (const MistakeReport& report) {
        // The handlers for the special kinds must stand before the one for `std::exception`, their
        // base, or each line would lose its kind.
        for (const MistakeLine& line : report.GetLines()) Add(line.text, line.kind, line.circle);
    } catch (const FollowingMistake& error) {
        Add(error.what(), MistakeKind::Following);
    } catch (const ChainMistake& error) {
        Add(error.what(), MistakeKind::Chain, error.GetCircle());
    } catch (const std::exception& error) {
        Add(error.what());
    }
    m_Place.resize(outer);
}

void Mistakes::ForEachMember(const Json& object,
                             FunctionRef<void(const std::string&, const Json&)> read) {
    // Each member has an `At` of its own, so a bad one does not keep the next from being read.
    for (const auto& [key, value] : object.AsObject()) At(key, [&] { read(key, value); });
}

std::string Mistakes::ToString() const {
    std::vector<std::string> lines;
    for (const MistakeLine& line : m_Lines) lines.push_back(line.text);
    return Join(lines, "\n");
}

std::string Mistakes::ToStringOfOwn() const {
    std::vector<std::string> lines;
    for (const MistakeLine& line : m_Lines) {
        if (line.kind != MistakeKind::Following) lines.push_back(line.text);
    }
    // If each line follows from another file, all are given, so that a failure does not come out
    // as empty text.
    return lines.empty() ? ToString() : Join(lines, "\n");
}

void Mistakes::ThrowIfAny() const {
    if (!IsEmpty()) throw MistakeReport(ToString(), m_Lines);
}

void LogMistakesAt(std::string_view place, FunctionRef<void()> work) {
    Mistakes mistakes;
    mistakes.At(place, work);
    if (!mistakes.IsEmpty()) LogError(mistakes.ToString());
}

}  // namespace engine
