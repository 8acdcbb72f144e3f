#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextFormat;

/// What one UTF-16 unit of a text stands for once its tags have been read.
struct StyledUnit {
    enum class Kind {
        /// Part of a tag, the second half of a surrogate pair, or a control character.
        Hidden,
        Character,
        LineFeed,
        /// The first unit of a `<quad />`: an empty box that stands on the baseline.
        Quad,
    };

    Kind kind = Kind::Hidden;
    char32_t character = 0;
    /// The font size, or a quad's height.
    float size = 0;
    /// A quad's width over its height.
    float aspect = 1;
    Color32 color;
};

/// One entry for each UTF-16 unit of `text`. Rich text knows `<color=#rrggbb>` and `<size=20>`,
/// which nest, and `<quad size=20 width=1 />`. A tag left open runs to the end, one with a bad
/// value changes nothing, and anything else in angle brackets is shown as it stands.
std::vector<StyledUnit> ReadMarkup(std::string_view text, const TextFormat& format);
/// The same into `units`, whose room is kept for the next text.
void ReadMarkup(std::string_view text, const TextFormat& format, std::vector<StyledUnit>& units);

}  // namespace engine
