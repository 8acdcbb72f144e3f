#pragma once

namespace engine {

/// The room that something wants along one axis. A negative value states no wish.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its share of what is left once all have their preferred size.
    float flexible = -1;
};

/// A component that tells the layout how large its rectangle wants to be. Whoever implements this
/// calls `Layout::MarkDirty` when the answer changes.
class LayoutSource {
public:
    /// Axis 0 is the width and 1 the height. Heights are asked for after widths have been set.
    virtual LayoutSizes GetLayoutSizes(int axis) = 0;

    /// Among the sources of a node the highest priority decides, then the largest value.
    virtual int GetLayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

}  // namespace engine
