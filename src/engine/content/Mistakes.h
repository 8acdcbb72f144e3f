#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/base/Json.h"
#include "engine/content/MistakeReport.h"

namespace engine {

/// Collects what is wrong with hand-written content, so that its author hears of all of it at once.
class Mistakes {
public:
    /// Notes each line of `what` as "place: what", the place being that of the running `At` calls.
    void Add(std::string_view what, MistakeKind kind = MistakeKind::Own,
             std::string_view circle = {});

    /// Runs `work` at a place, such as a file or a field, inside the current one. An error that
    /// leaves it is noted, a `MistakeReport` with the kinds of its lines.
    void At(std::string_view place, FunctionRef<void()> work);

    /// Calls `read` at each member of `object`.
    void ForEachMember(const Json& object, FunctionRef<void(const std::string&, const Json&)> read);

    bool IsEmpty() const { return m_Lines.empty(); }
    /// A line for each mistake.
    std::string ToString() const;
    /// Only the lines that do not follow from another file's mistake, for a report that names
    /// every file's own; all of them when each follows from another.
    std::string ToStringOfOwn() const;
    /// Throws a `MistakeReport`.
    void ThrowIfAny() const;

private:
    std::string m_Place;
    std::vector<MistakeLine> m_Lines;
};

/// Runs `work`, and logs the error that leaves it with `place` before each line.
void LogMistakesAt(std::string_view place, FunctionRef<void()> work);

}  // namespace engine
