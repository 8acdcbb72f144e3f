#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"

namespace engine {

/// A Perl-style regular expression over UTF-8 text. Threads may share one. A search that would
/// take unreasonable time or memory throws.
class Regex {
public:
    struct Options {
        bool ignoreCase;
        /// A dot also matches a line feed.
        bool singleLine;
    };

    /// One match. It looks into the searched text, and its positions count bytes.
    struct Match {
        size_t offset = 0;
        /// The whole match, then each group; one that took no part is empty.
        std::vector<std::string_view> groups;

        std::string_view Text() const { return groups[0]; }
        size_t End() const { return offset + Text().size(); }
    };

    /// Throws when the pattern is malformed.
    explicit Regex(std::string_view pattern, Options options = {});

    /// Whether any part of `text` matches.
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
    std::optional<Match> Find(std::string_view text, size_t from = 0) const;
    std::vector<Match> FindAll(std::string_view text) const;

    /// Replaces every match. The replacement is taken as it stands: "$1" means nothing.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, FunctionRef<std::string(const Match&)> make) const;

private:
    struct Program;

    std::optional<Match> Search(std::string_view text, size_t from, bool mayBeEmptyAtStart) const;

    std::shared_ptr<const Program> m_Program;
};

}  // namespace engine
