/*
 * Cuts marked-up text into plain runs and tags and hands them one by one to a handler. Parse walks
 * the pieces from Extract, takes the tag name up to the first blank and lets ReadParams split the
 * rest at blanks and then at "=". The pieces are views into the caller's string, which must
 * outlive them.
 */
#include "ui/text/RichMarkup.h"

#include "engine/base/Text.h"

namespace xgame::XGUI::RichMarkup {

namespace {

constexpr std::string_view kOpen = "<";
constexpr std::string_view kClose = "/>";
constexpr char kQuote = '"';
constexpr char kBackslash = '\\';

// Removes all quotes at both ends, but only if both ends have one; a value of nothing but quotes
// becomes empty.
std::string Unquote(std::string_view value) {
    if (value.size() >= 1 && value.front() == kQuote && value.back() == kQuote) {
        const size_t first = value.find_first_not_of(kQuote);
        if (first == std::string_view::npos) return {};
        value = value.substr(first, value.find_last_not_of(kQuote) - first + 1);
    }
    return std::string(value);
}

Params ReadParams(std::string_view text) {
    Params params;
    for (const std::string& piece : SaftSplite(text, ' ')) {
        const std::vector<std::string> pair = SaftSplite(piece, '=');
        // Skips the empty pieces that repeated blanks leave. `a=` is skipped too, as the split
        // drops its empty last part, while `a=""` yields an empty value. A repeated name keeps its
        // last value.
        if (pair.size() < 2) continue;
        params[std::string(engine::Trim(pair[0]))] = Unquote(engine::Trim(pair[1]));
    }
    return params;
}

}  // namespace

std::vector<Piece> Extract(std::string_view content) {
    std::vector<Piece> pieces;
    size_t at = 0;
    while (at < content.size()) {
        const size_t open = content.find(kOpen, at);
        if (open == std::string_view::npos) break;
        const size_t close = content.find(kClose, open);
        if (close == std::string_view::npos) break;
        pieces.push_back({true, content.substr(at, open - at)});
        // "/>" cannot start at the "<" itself, so the length is never negative; "</>" gives an
        // empty tag.
        pieces.push_back({false, content.substr(open + 1, close - open - 1)});
        at = close + kClose.size();
    }
    pieces.push_back({true, content.substr(std::min(at, content.size()))});
    return pieces;
}

std::vector<std::string> SaftSplite(std::string_view content, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    bool isQuoted = false;
    for (size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        // Quotes stay in the piece, so the second split, at "=", still sees which parts are
        // quoted.
        if (c == kQuote && (i == 0 || content[i - 1] != kBackslash)) isQuoted = !isQuoted;
        if (c == separator && !isQuoted) {
            pieces.push_back(std::move(piece));
            // A moved-from string has no guaranteed content, so it is emptied before reuse.
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

void Parse(std::string_view content,
           engine::FunctionRef<void(const std::string& name, const Params& params)> handler) {
    static const std::string kLab = "lab";
    for (const Piece& piece : Extract(content)) {
        if (piece.isPlain) {
            handler(kLab, {{"txt", std::string(piece.content)}});
            continue;
        }
        const size_t blank = piece.content.find(' ');
        const std::string name(piece.content.substr(0, blank));
        handler(name, blank == std::string_view::npos
                          ? Params()
                          : ReadParams(piece.content.substr(blank + 1)));
    }
}

}  // namespace xgame::XGUI::RichMarkup
