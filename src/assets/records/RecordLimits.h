#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Format.h"

// The build records come from a server, and what they hold is shown and logged: their texts are
// bounded far above what any real build writes.
namespace xgame::RecordLimits {

/// A revision, a build date or a digest.
inline constexpr std::size_t kShortText = 128;
/// A path or a name of a bundle or an asset.
inline constexpr std::size_t kPath = 1024;
/// How much of a record that cannot be read goes into a log line.
inline constexpr std::size_t kLoggedExcerpt = 1024;

/// Throws, naming the record and its field, when `text` is longer than `limit`.
inline void Check(std::string_view record, std::string_view field, std::string_view text,
                  std::size_t limit) {
    if (text.size() <= limit) return;
    throw std::runtime_error(engine::Format("{0}: {1} holds {2} bytes, more than {3}", record,
                                            field, text.size(), limit));
}

/// The start of a record's text, for a log line, with its full size when it is cut.
inline std::string Excerpt(std::string_view text) {
    if (text.size() <= kLoggedExcerpt) return std::string(text);
    std::size_t cut = kLoggedExcerpt;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return engine::Format("{0}... ({1} bytes)", text.substr(0, cut), text.size());
}

}  // namespace xgame::RecordLimits
