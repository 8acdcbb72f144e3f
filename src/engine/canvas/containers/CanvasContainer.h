#pragma once

#include "engine/canvas/containers/CanvasObserver.h"
#include "engine/world/Component.h"

namespace engine {

/// A component that changes how everything on and below its node is drawn or hit.
class CanvasContainer : public Component, public CanvasObserver {
public:
    void OnCanvasChanged() override {}

protected:
    void OnEnable() override { NotifyObservers(); }
    void OnDisable() override { NotifyObservers(); }

    /// Tells every `CanvasObserver` on and below the node.
    void NotifyObservers();
    /// The cheaper notice, for when only the alpha or the clipping of the graphics has changed.
    void RefreshGraphics();

private:
    static void RefreshGraphicsBelow(const Transform& node);
};

}  // namespace engine
