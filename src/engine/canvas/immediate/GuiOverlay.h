#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/immediate/GuiStyle.h"
#include "engine/math/Rect.h"

namespace engine {

class RawImage;
class SceneNode;
class Text;

/// The canvas above all others that immediate-mode controls draw on. Its pictures and texts are
/// handed out in turn, starting over each frame; those that a frame does not take hide before it is
/// drawn. Every picture lies beneath every text.
class GuiOverlay {
public:
    static GuiOverlay& Get();

    GuiOverlay();

    /// `area` is in pixels from the screen's top left, with y pointing down.
    void DrawPicture(Rect area, const Ref<Texture>& texture, Color color);
    Text& DrawText(Rect area, std::string_view text, const GuiStyle& style, Color color);

private:
    template <class T>
    struct Pool {
        std::vector<Ref<T>> items;
        size_t used = 0;
    };

    template <class T>
    T& Take(Pool<T>& pool, std::string_view layer, Rect area);
    void StartOverInNewFrame();
    void HideUnused();
    Ref<SceneNode> MakeLayer(std::string_view name);

    Ref<SceneNode> m_Overlay;
    Pool<RawImage> m_Pictures;
    Pool<Text> m_Texts;
    int m_Frame = -1;
};

}  // namespace engine
