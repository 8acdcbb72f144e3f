/*
 * Packs boxes first-fit, left to right, on shelves stacked upwards from y 0, and never takes a
 * spot back.
 */
#include "engine/canvas/font/ShelfPacker.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kHeightStep = 4;

}  // namespace

std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
    // Rounds up to a multiple of four: heights 13 to 16 all share shelves of 16, and a new shelf
    // needs the full 16 free.
    const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    auto shelf = std::find_if(m_Shelves.begin(), m_Shelves.end(), [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.used + width <= m_Side;
    });
    if (shelf == m_Shelves.end()) {
        const int y = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
        if (width > m_Side || y + shelfHeight > m_Side) return std::nullopt;
        shelf = m_Shelves.insert(shelf, {y, shelfHeight});
    }
    const Spot spot{shelf->used, shelf->y};
    shelf->used += width;
    return spot;
}

}  // namespace engine
