#pragma once

#include "engine/script/Describable.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace xgame::fight {

struct DrawLineData;

/// Turns a hit area into the world positions of its outline.
class DrawTool {
public:
    /// An open fan: the arc runs from -1/2 to 0.47 of the angle about the forward direction, and
    /// both of its ends join the centre.
    static void DrawSector(const DrawLineData& data);
    /// A closed ring of 100 steps.
    static void DrawCircle(const DrawLineData& data);
    /// A closed outline whose near edge is centred on the centre.
    static void DrawRectangle(const DrawLineData& data);

    /// The node's line renderer, added with widths of 0.1 when it has none.
    static engine::LineRenderer& GetLineRenderer(engine::Transform& transform);
};

}  // namespace xgame::fight
