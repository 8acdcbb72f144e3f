#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class VertexBuilder;

/// A picture laid over a rectangle, and the meshes that stretch or repeat it. Quads run
/// bottom-left, top-left, top-right, bottom-right.
struct ImageGeometry {
    static constexpr int kMaxTiledVertices = 65000;

    Rect rect;
    Color32 color;
    Rect outerUv{0, 0, 1, 1};
    /// The part of `outerUv` inside the border.
    Rect innerUv{0, 0, 1, 1};
    /// Left, bottom, right and top, in the rectangle's units.
    Vector4 border;
    bool fillCenter = true;

    bool HasBorder() const;
    /// The border, narrowed where opposite sides would overlap.
    Vector4 GetFittedBorder() const;

    /// Nine quads, column by column from the bottom left; one quad when there is no border.
    void AddSliced(VertexBuilder& mesh) const;

    /// Repeats the centre and the edges from the bottom left, cutting the last tiles short. Each
    /// centre tile covers its left and upper neighbours by `overlap`. Returns false when the tiles
    /// had to be enlarged to stay within `kMaxTiledVertices`.
    bool AddTiled(VertexBuilder& mesh, Vector2 tileSize, Vector2 overlap = {}) const;
};

}  // namespace engine
