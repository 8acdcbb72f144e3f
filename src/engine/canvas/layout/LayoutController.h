#pragma once

namespace engine {

/// A component that places rectangles when the layout is rebuilt: parents before children, and
/// every width (axis 0) before any height (axis 1).
class LayoutController {
public:
    enum class Scope { Self, Children };

    /// On one node, those that size the node itself run first.
    virtual Scope GetLayoutScope() const { return Scope::Children; }

    /// Runs on children before parents, ahead of `ApplyLayout` for the same axis.
    virtual void MeasureLayout(int /*axis*/) {}
    virtual void ApplyLayout(int axis) = 0;

protected:
    ~LayoutController() = default;
};

}  // namespace engine
