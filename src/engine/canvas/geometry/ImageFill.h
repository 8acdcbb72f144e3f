#pragma once

namespace engine {

class VertexBuilder;
struct ImageGeometry;

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Which part of a filled image shows.
struct ImageFill {
    FillMethod method = FillMethod::Radial360;
    /// Where the fill starts, counted from 0. Horizontal: left, right. Vertical: bottom, top.
    /// Radial90: the corners clockwise from the bottom left. Radial180: bottom, left, top, right.
    /// Radial360: bottom, right, top, left.
    int origin = 0;
    bool clockwise = true;
    float amount = 1;

    void AddQuads(VertexBuilder& mesh, const ImageGeometry& image) const;
};

}  // namespace engine
