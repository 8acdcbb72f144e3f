#pragma once

namespace engine {

/// A component that wants to know when a canvas, canvas group or mask on or above its node is
/// switched or changes its settings. A group's alpha does not count.
class CanvasObserver {
public:
    virtual void OnCanvasChanged() = 0;

protected:
    ~CanvasObserver() = default;
};

}  // namespace engine
