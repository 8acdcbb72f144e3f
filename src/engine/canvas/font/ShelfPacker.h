#pragma once

#include <optional>
#include <vector>

namespace engine {

/// Finds room for small boxes in a square, on shelves that each hold boxes of similar height.
class ShelfPacker {
public:
    struct Spot {
        int x;
        int y;
    };

    explicit ShelfPacker(int side) : m_Side(side) {}

    /// Nothing when there is no room left for such a box.
    std::optional<Spot> Place(int width, int height);

private:
    struct Shelf {
        int y;
        int height;
        int used = 0;
    };

    int m_Side;
    std::vector<Shelf> m_Shelves;
};

}  // namespace engine
