#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/canvas/geometry/Alignment.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

/// How one kind of immediate-mode control looks. Make a style once and keep it: a control only
/// reads the style it is given.
struct GuiStyle {
    /// Drawn behind the control in `backgroundTint` times the GUI's background colour; none when
    /// null.
    Ref<Texture> background;
    Color backgroundTint = Color::White();
    /// Times the GUI's content colour.
    Color textColor = Color::White();
    int fontSize = 14;
    Alignment alignment = Alignment::MiddleLeft;
    /// Between the edges and the content, on each side.
    float padding = 3;
    /// 0 gives a line of text and the padding.
    float fixedHeight = 0;

    float GetHeight() const;
};

/// What a control shows: text, with an optional picture before it that fits the control's height
/// and takes the GUI's content colour. It refers to its text, which nothing copies: make it in the
/// call that draws it.
struct GuiContent {
    GuiContent(std::string_view text = {}, Ref<Texture> image = nullptr)  // NOLINT: from a text
        : text(text), image(std::move(image)) {}
    GuiContent(const std::string& text, Ref<Texture> image = nullptr)  // NOLINT: from a text
        : GuiContent(std::string_view(text), std::move(image)) {}
    GuiContent(const char* text, Ref<Texture> image = nullptr)  // NOLINT: from a text
        : GuiContent(std::string_view(text), std::move(image)) {}

    std::string_view text;
    Ref<Texture> image;
};

/// The size a control asks for; 0 leaves that side to the layout.
struct GuiSize {
    float width = 0;
    float height = 0;
};

}  // namespace engine
