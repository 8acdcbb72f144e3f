/*
 * Adds up or compares the sizes of items, and divides a given room among them. `ArrangeAlong`
 * builds on the totals of `MeasureAlong`, while `ArrangeAcross` treats each item by itself.
 */
#include "engine/canvas/layout/LayoutLine.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace engine {

LayoutSizes LayoutLine::MeasureAlong(std::span<const LayoutSizes> items) const {
    // The size is unsigned, so subtracting 1 from an empty list would wrap around.
    const float gaps = items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
    LayoutSizes total{gaps, gaps, 0};
    for (const LayoutSizes& item : items) {
        total.min += item.min;
        total.preferred += item.preferred;
        total.flexible += item.flexible;
    }
    return total;
}

std::vector<LayoutSpan> LayoutLine::ArrangeAlong(std::span<const LayoutSizes> items) const {
    const LayoutSizes total = MeasureAlong(items);
    // How far all items grow from minimum to preferred. Minimums of 10 and 20 with preferred sizes
    // of 30 and 40 in a room of 50, without spacing, give 0.5 and sizes of 20 and 30.
    const float growth = InverseLerp(total.min, total.preferred, room);
    const float spare = std::max(room - total.preferred, 0.0f);
    const float share = total.flexible > 0 ? spare / total.flexible : 0;

    std::vector<LayoutSpan> spans;
    // Flexible items use up the spare room, which leaves nothing to align.
    float start = total.flexible > 0 ? 0 : spare * alignment;
    for (const LayoutSizes& item : items) {
        spans.push_back({start, Lerp(item.min, item.preferred, growth) + item.flexible * share});
        start += spans.back().size + spacing;
    }
    return spans;
}

LayoutSizes LayoutLine::MeasureAcross(std::span<const LayoutSizes> items) {
    LayoutSizes largest{0, 0, 0};
    for (const LayoutSizes& item : items) {
        largest.min = std::max(largest.min, item.min);
        largest.preferred = std::max(largest.preferred, item.preferred);
        largest.flexible = std::max(largest.flexible, item.flexible);
    }
    return largest;
}

std::vector<LayoutSpan> LayoutLine::ArrangeAcross(std::span<const LayoutSizes> items) const {
    std::vector<LayoutSpan> spans;
    for (const LayoutSizes& item : items) {
        // A flexible item fills the room. One that is not stops at its preferred size: 50 in a
        // room of 100, centred, starts at 25.
        const float size = Clamp(room, item.min, item.flexible > 0 ? kInfinity : item.preferred);
        spans.push_back({(room - size) * alignment, size});
    }
    return spans;
}

}  // namespace engine
