#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/canvas/text/TextFormat.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/script/Describable.h"

namespace engine {

class Font;
class VertexBuilder;

/// A format with the font to set it in; null means the default font.
struct TextSettings : TextFormat {
    static void Describe(TypeBuilder<TextSettings>& type);

    Ref<Font> font;
};

/// Measures and sets text without a component. Results are in canvas units whatever the scale
/// factor, so there is nothing to divide them by.
class TextGenerator {
public:
    static void Describe(TypeBuilder<TextGenerator>& type);

    static TextLayout LayOut(std::string_view text, const TextSettings& settings);

    /// Without wrapping.
    static float GetPreferredWidth(std::string_view text, TextSettings settings);
    /// At the width of the settings' bounds, truncated lines included.
    static float GetPreferredHeight(std::string_view text, const TextSettings& settings);

    /// Adds four vertices for each UTF-16 unit. Their texture coordinates last until the font's
    /// atlas is emptied, when every `Text` is rebuilt.
    static void Populate(VertexBuilder& mesh, std::string_view text, const TextSettings& settings);
};

}  // namespace engine
