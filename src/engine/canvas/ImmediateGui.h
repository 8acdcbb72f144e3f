#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/immediate/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/script/Describable.h"

namespace engine {

/// Controls that show for one frame, above every canvas. A component draws them from its GUI step
/// (`OnGui`), where they are laid out one after another, in areas, columns and rows; places are in
/// pixels from the screen's top left, with y pointing down. Buttons and text fields hear the
/// engine's pointer and keys. Main thread only.
class ImmediateGui {
public:
    /// The styles that controls take when given none.
    struct Skin {
        GuiStyle label;
        GuiStyle button;
        GuiStyle textField;
        GuiStyle box;
    };

    static void Describe(TypeBuilder<ImmediateGui>& type);

    static Skin& GetSkin();
    /// Tints the backgrounds of the controls that follow. White to begin each GUI step.
    static Color GetBackgroundColor();
    static void SetBackgroundColor(Color color);
    /// Tints their texts and pictures. White to begin each GUI step.
    static Color GetContentColor();
    static void SetContentColor(Color color);

    /// A column over `area`, with the style's background when one is given.
    static void BeginArea(Rect area, const GuiStyle* style = nullptr);
    static void EndArea();
    static void BeginHorizontal();
    static void EndHorizontal();
    static void Space(float pixels);

    static void Label(const GuiContent& content, const GuiStyle& style, GuiSize size = {});
    /// True in the frame in which a press that began on the button ends on it.
    static bool Button(std::string_view text, GuiSize size = {});
    /// Shows `text` and returns it as typed into, cut to `maxLength` UTF-16 units. A tap gives it
    /// the keys, a tap elsewhere takes them away. A field's string moved in and back copies
    /// nothing.
    static std::string TextField(std::string text, int maxLength, GuiSize size = {});

    /// `area` is in pixels from the screen's top left, with y pointing down. The text is rich.
    /// It ignores the layout, and may be called from any step.
    static void Label(Rect area, const std::string& text);
};

}  // namespace engine
