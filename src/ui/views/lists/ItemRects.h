#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace xgame::XGUI {

/// Where one row of a list of unequal items lies in the content, and the item showing it if any.
template <class Renderer>
struct ItemRect {
    engine::Vector2 size;
    /// Of the row's top-left corner; y is 0 or below.
    engine::Vector2 pos;
    bool visible = false;
    int index = 0;
    std::shared_ptr<Renderer> render;
};

/// The visualisation pass that lists of unequal items share: each row in view gets an item and an
/// update, each row that left view gives its item back. Rows are walked in the direction of the
/// scroll, so items freed at one end are reused at the other in the same pass.
///
/// `Show(index, rect)` returns the renderer for a row that came into view; `Hide(index, rect)`
/// takes one back. A pass ends when a listener measures the rows anew, which `generation` counts.
template <class Renderer>
class ItemRectPass {
public:
    struct View {
        /// The content's position, and the size of the view.
        engine::Vector2 position;
        engine::Vector2 size;
        bool isHorizontal = false;
        bool isAscending = true;
    };

    template <class Show, class Hide, class Update>
    static void Run(std::vector<ItemRect<Renderer>>& rects, int count, const View& view,
                    const unsigned& generation, Show show, Hide hide, Update update) {
        const unsigned start = generation;
        const auto isStale = [&] { return generation != start; };
        // A count raised without a fresh measure has no rectangles for its last rows.
        const int rows = std::min<int>(count, static_cast<int>(rects.size()));
        for (int step = 0; step < rows; ++step) {
            const int i = view.isAscending ? step : rows - 1 - step;
            if (isStale() || i >= static_cast<int>(rects.size())) return;
            const ItemRect<Renderer> rect = rects[i];
            if (IsInView(rect, view)) {
                std::shared_ptr<Renderer> renderer = rect.render;
                if (!rect.visible) {
                    renderer = show(i, rect);
                    if (isStale()) return;
                    rects[i].visible = true;
                    rects[i].render = renderer;
                }
                if (renderer) update(*renderer);
            } else if (rect.visible) {
                rects[i].visible = false;
                rects[i].render = nullptr;
                if (rect.render) hide(i, rect.render);
            }
        }
    }

private:
    static bool IsInView(const ItemRect<Renderer>& rect, const View& view) {
        if (view.isHorizontal) {
            const float left = view.position.x + rect.pos.x;
            return left >= -rect.size.x && left <= view.size.x;
        }
        const float top = view.position.y + rect.pos.y;
        return top <= rect.size.y && top >= -view.size.y;
    }
};

}  // namespace xgame::XGUI
