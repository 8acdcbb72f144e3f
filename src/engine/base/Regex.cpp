/*
 * Wraps PCRE2: the constructor compiles a pattern once, and finding and replacing both go through
 * `Search`. Matches are views into the searched text, which must outlive them. Limits on steps and
 * memory turn a runaway search into an exception.
 */
#include "engine/base/Regex.h"

#include <array>
#include <stdexcept>

// Must precede the header, where it maps the unsuffixed names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/base/Format.h"

namespace engine {
namespace {

constexpr uint32_t kMaxSteps = 10'000'000;
constexpr uint32_t kMaxHeapKilobytes = 64 * 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

PCRE2_SPTR Bytes(std::string_view text) {
    // An empty view may hold a null pointer, so PCRE2 is given a real address instead.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Explain(int code) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(code, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

}  // namespace

struct Regex::Program {
    std::string pattern;
    Owned<pcre2_code> code{nullptr, pcre2_code_free};
    Owned<pcre2_match_context> limits{pcre2_match_context_create(nullptr),
                                      pcre2_match_context_free};
};

Regex::Regex(std::string_view pattern, Options options) {
    // Text is matched by Unicode characters, not bytes. Invalid UTF-8 in the searched text does
    // not match, rather than failing the call, and `\C` is refused because it could split a
    // character.
    const uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF |
                           PCRE2_NEVER_BACKSLASH_C | (options.ignoreCase ? PCRE2_CASELESS : 0) |
                           (options.singleLine ? PCRE2_DOTALL : 0);
    auto program = std::make_shared<Program>();
    program->pattern = pattern;
    int error = 0;
    size_t offset = 0;
    program->code.reset(
        pcre2_compile(Bytes(pattern), pattern.size(), flags, &error, &offset, nullptr));
    if (!program->code) {
        throw std::runtime_error(Format("the regular expression \"{0}\" is malformed at {1}: {2}",
                                        pattern, offset, Explain(error)));
    }
    pcre2_set_match_limit(program->limits.get(), kMaxSteps);
    pcre2_set_heap_limit(program->limits.get(), kMaxHeapKilobytes);
    m_Program = std::move(program);
}

std::optional<Regex::Match> Regex::Find(std::string_view text, size_t from) const {
    // The very end is a valid start, where a pattern such as `$` still matches.
    return from <= text.size() ? Search(text, from, true) : std::nullopt;
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    // After an empty match the next search starts at the same place but may not be empty there, or
    // it would find the same match forever. `a*` in "baac" gives "" at 0, "aa" at 1, "" at 3 and
    // "" at 4.
    for (auto match = Find(text); match;
         match = Search(text, match->End(), !match->Text().empty())) {
        matches.push_back(*match);
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    // The replacement is inserted literally, so "$1" stays "$1".
    return Replace(text, [&](const Match&) { return std::string(replacement); });
}

std::string Regex::Replace(std::string_view text,
                           FunctionRef<std::string(const Match&)> make) const {
    std::string result;
    size_t copied = 0;
    for (const Match& match : FindAll(text)) {
        // Copies the text between matches, then the replacement. `a*` replaced by "-" turns "baac"
        // into "-b--c-".
        result.append(text.substr(copied, match.offset - copied)).append(make(match));
        copied = match.End();
    }
    result.append(text.substr(copied));
    return result;
}

std::optional<Regex::Match> Regex::Search(std::string_view text, size_t from,
                                          bool mayBeEmptyAtStart) const {
    const pcre2_code* code = m_Program->code.get();
    const Owned<pcre2_match_data> data(pcre2_match_data_create_from_pattern(code, nullptr),
                                       pcre2_match_data_free);
    // The whole text is passed along with `from`, so that lookbehind and `\b` can see what comes
    // before it.
    const int result = pcre2_match(code, Bytes(text), text.size(), from,
                                   mayBeEmptyAtStart ? 0 : PCRE2_NOTEMPTY_ATSTART, data.get(),
                                   m_Program->limits.get());
    if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
    // Reaching one of the limits ends up here, and is not mistaken for "no match".
    if (result < 0) {
        throw std::runtime_error(Format("the regular expression \"{0}\" gave up: {1}",
                                        m_Program->pattern, Explain(result)));
    }
    const size_t* ends = pcre2_get_ovector_pointer(data.get());
    Match match{.offset = ends[0]};
    match.groups.resize(pcre2_get_ovector_count(data.get()));
    for (std::string_view& group : match.groups) {
        // Offsets come in pairs of start and end, the whole match first. A group that took no
        // part, as in `(a)?b` on "b", stays an empty view.
        if (ends[0] != PCRE2_UNSET) group = text.substr(ends[0], ends[1] - ends[0]);
        ends += 2;
    }
    return match;
}

}  // namespace engine
