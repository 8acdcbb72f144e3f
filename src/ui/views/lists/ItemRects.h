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

/// The rows of a list of unequal items, and the visualisation pass that they share: each row in
/// view gets an item and an update, each row that left view gives its item back. Rows are walked
/// in the direction of the scroll, so items freed at one end are reused at the other in the same
/// pass.
///
/// Rows are added in order down the content (or across it, for a list that scrolls sideways), so
/// a pass finds the rows in view by halving and costs only those and the rows that just left.
class ItemRectPassBase {
public:
    struct View {
        /// The content's position, and the size of the view.
        engine::Vector2 position;
        engine::Vector2 size;
        bool isHorizontal = false;
        bool isAscending = true;
    };

    /// Changes with every `Clear`, which ends a pass under way.
    unsigned GetGeneration() const { return m_Generation; }

protected:
    unsigned m_Generation = 0;
};

template <class Renderer>
class ItemRectPass : public ItemRectPassBase {
public:
    using Rect = ItemRect<Renderer>;

    /// Forgets every row. Items stay where they are, with the owner of their pools.
    void Clear() {
        ++m_Generation;
        m_Rects.clear();
        m_Visible.clear();
        m_Largest = {};
    }

    void Add(const Rect& rect) {
        m_Rects.push_back(rect);
        m_Largest = {std::max(m_Largest.x, rect.size.x), std::max(m_Largest.y, rect.size.y)};
    }

    int Size() const { return static_cast<int>(m_Rects.size()); }

    /// Shows the first `count` rows that are in view. `Show(index, pos)` returns the renderer for
    /// a row that came into view, `Hide(index, renderer)` takes one back and `Update(renderer)`
    /// runs for every row in view.
    template <class Show, class Hide, class Update>
    void Run(int count, const View& view, Show show, Hide hide, Update update) {
        // A count raised without a fresh measure has no rectangles for its last rows.
        const int rows = std::clamp(count, 0, Size());
        const auto [first, last] = FindCandidates(rows, view);
        m_Shown.swap(m_Visible);
        m_Visible.clear();
        const unsigned start = m_Generation;
        const auto isCurrent = [&] { return m_Generation == start; };
        const auto visit = [&](int i) {
            if (i >= first && i < last) {
                Visit(i, view, show, hide, update);
            } else if (i < rows) {
                Leave(i, hide);
            } else {
                m_Visible.push_back(i);  // beyond the rows walked, so left as it was
            }
        };
        // Rows shown before and now outside the candidates are walked in their place in the order.
        const auto before = std::ranges::lower_bound(m_Shown, first) - m_Shown.begin();
        const auto after = std::ranges::lower_bound(m_Shown, last) - m_Shown.begin();
        const auto shown = std::ssize(m_Shown);
        if (view.isAscending) {
            for (auto k = 0; k < before && isCurrent(); ++k) visit(m_Shown[k]);
            for (int i = first; i < last && isCurrent(); ++i) visit(i);
            for (auto k = after; k < shown && isCurrent(); ++k) visit(m_Shown[k]);
        } else {
            for (auto k = shown - 1; k >= after && isCurrent(); --k) visit(m_Shown[k]);
            for (int i = last - 1; i >= first && isCurrent(); --i) visit(i);
            for (auto k = before - 1; k >= 0 && isCurrent(); --k) visit(m_Shown[k]);
        }
        if (isCurrent()) std::ranges::sort(m_Visible);
    }

private:
    struct Range {
        int first;
        int last;
    };

    /// The rows that may be in view: those from the first whose edge could reach into the view to
    /// the first that lies wholly past it. Rows lie in order along the scrolled axis.
    Range FindCandidates(int rows, const View& view) const {
        const auto end = m_Rects.begin() + rows;
        const auto at = [&](auto found) { return static_cast<int>(found - m_Rects.begin()); };
        if (view.isHorizontal) {
            const auto left = [&](const Rect& rect) { return view.position.x + rect.pos.x; };
            const int first = at(std::partition_point(
                m_Rects.begin(), end, [&](const Rect& rect) { return left(rect) < -m_Largest.x; }));
            const int last =
                at(std::partition_point(m_Rects.begin() + first, end,
                                        [&](const Rect& r) { return left(r) <= view.size.x; }));
            return {first, last};
        }
        const auto top = [&](const Rect& rect) { return view.position.y + rect.pos.y; };
        const int first = at(std::partition_point(
            m_Rects.begin(), end, [&](const Rect& rect) { return top(rect) > m_Largest.y; }));
        const int last =
            at(std::partition_point(m_Rects.begin() + first, end,
                                    [&](const Rect& rect) { return top(rect) >= -view.size.y; }));
        return {first, last};
    }

    static bool IsInView(const Rect& rect, const View& view) {
        if (view.isHorizontal) {
            const float left = view.position.x + rect.pos.x;
            return left >= -rect.size.x && left <= view.size.x;
        }
        const float top = view.position.y + rect.pos.y;
        return top <= rect.size.y && top >= -view.size.y;
    }

    template <class Show, class Hide, class Update>
    void Visit(int i, const View& view, Show& show, Hide& hide, Update& update) {
        if (!IsInView(m_Rects[i], view)) return Leave(i, hide);
        std::shared_ptr<Renderer> renderer = m_Rects[i].render;
        if (!m_Rects[i].visible) {
            const unsigned start = m_Generation;
            renderer = show(i, m_Rects[i].pos);
            if (m_Generation != start) return;
            m_Rects[i].visible = true;
            m_Rects[i].render = renderer;
        }
        m_Visible.push_back(i);
        if (renderer) update(*renderer);
    }

    template <class Hide>
    void Leave(int i, Hide& hide) {
        Rect& rect = m_Rects[i];
        if (!rect.visible) return;
        rect.visible = false;
        if (const std::shared_ptr<Renderer> item = std::move(rect.render)) hide(i, item);
    }

    std::vector<Rect> m_Rects;
    /// The rows whose `visible` is set, in order; and the same of the pass before.
    std::vector<int> m_Visible;
    std::vector<int> m_Shown;
    engine::Vector2 m_Largest;
};

}  // namespace xgame::XGUI
