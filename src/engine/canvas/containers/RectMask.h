#pragma once

#include "engine/canvas/containers/CanvasContainer.h"

namespace engine {

/// Clips the graphics below its node to the upright box around its rectangle. Those that lie
/// wholly outside are culled and cost nothing to draw.
class RectMask : public CanvasContainer {
protected:
    void OnEnable() override;
    void OnRectChanged() override { RefreshGraphics(); }
};

}  // namespace engine
