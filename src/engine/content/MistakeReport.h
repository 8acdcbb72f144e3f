#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Whose mistake a line of a report is.
enum class MistakeKind {
    Own,        ///< The file's own.
    Following,  ///< The file failed only because one that it refers to did, which says why.
    Chain,      ///< Files refer to each other in a circle, or in too long a chain: all of theirs.
};

struct MistakeLine {
    std::string text;
    MistakeKind kind = MistakeKind::Own;
    /// Of a circle, the file that it comes back to, beyond which it is only a consequence.
    std::string circle;
};

/// What an import found wrong, line by line, as `Mistakes::ThrowIfAny` throws it; `what` holds
/// every line.
class MistakeReport : public std::runtime_error {
public:
    MistakeReport(const std::string& what, std::vector<MistakeLine> lines)
        : std::runtime_error(what), m_Lines(std::move(lines)) {}

    const std::vector<MistakeLine>& GetLines() const { return m_Lines; }

private:
    std::vector<MistakeLine> m_Lines;
};

/// A failure that only follows from another file's.
class FollowingMistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A chain of files that refer to each other, which no file of it can mend alone.
class ChainMistake : public std::runtime_error {
public:
    /// `circle` as in `MistakeLine`; empty for a chain that is only too long.
    explicit ChainMistake(const std::string& what, std::string circle = {})
        : std::runtime_error(what), m_Circle(std::move(circle)) {}

    const std::string& GetCircle() const { return m_Circle; }

private:
    std::string m_Circle;
};

}  // namespace engine
