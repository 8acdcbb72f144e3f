#pragma once

#include <span>

#include "engine/math/Matrix4.h"
#include "engine/render/Vertex.h"

namespace engine {

class Material;

/// Lines drawn at once on top of the picture that a camera has just drawn. They are meant for the
/// camera's `onAfterRender`, where they take its view; at any other time, and in frames that are
/// not drawn, they draw nothing. Main thread only.
class LineDrawing {
public:
    /// Pairs of vertices, a segment each, in the space that `matrix` takes to the world. Vertex
    /// colours, alpha included, reach the material's shader. Returns whether anything was drawn.
    static bool Draw(const Material& material, const Matrix4& matrix,
                     std::span<const Vertex> segments);
};

}  // namespace engine
