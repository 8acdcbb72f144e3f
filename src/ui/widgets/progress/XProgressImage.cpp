/*
 * Replaces the mesh of a sliced image with up to three quads side by side: left cap, middle and
 * right cap. The fill amount sets where the bar ends, and the caps keep their width as long as
 * both fit into the filled length. Images of another type, or without a sprite, keep the mesh that
 * `XImage` built.
 */
#include "ui/widgets/progress/XProgressImage.h"

#include "engine/canvas/geometry/ImageGeometry.h"
#include "engine/canvas/geometry/VertexBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XProgressImage::Describe(engine::TypeBuilder<XProgressImage>& /*type*/) {}

void XProgressImage::PopulateMesh(engine::VertexBuilder& mesh) {
    XImage::PopulateMesh(mesh);
    if (!GetShownSprite() || GetImageType() != engine::ImageType::Sliced) return;
    AddBar(mesh);
}

void XProgressImage::AddBar(engine::VertexBuilder& mesh) const {
    const engine::ImageGeometry image = GetGeometry();
    const engine::Rect& rect = image.rect;
    // The division by the width below needs it to be positive; written this way, the test also
    // turns away a NaN.
    if (!(rect.width > 0)) return;
    const engine::Vector4 border = image.GetFittedBorder();
    const float left = border.x;
    const float right = border.z;
    const float ratio = (left + right) / rect.width;
    const float filled = rect.width * GetFillAmount();

    // Edges across the rectangle, and the matching columns of the sprite.
    float x[4] = {0, filled / 2, filled / 2, filled};
    // Here the filled length holds both caps, so the middle is never negative. With width 100 and
    // caps of 20, a fill of 0.6 puts the edges at 0, 20, 40, 60. At 0.3 the caps no longer fit and
    // meet halfway: 0, 15, 15, 30.
    if (GetFillAmount() >= ratio) {
        x[1] = left;
        x[2] = filled - right;
    }
    const float u0 = image.outerUv.x;
    const float u1 = image.outerUv.x + image.outerUv.width;
    const float innerU0 = image.innerUv.x;
    const float innerU1 = image.innerUv.x + image.innerUv.width;
    float u[4] = {u0, 0, innerU1, u1};
    if (ratio > 1) {
        u[1] = innerU0 / ratio / 2;
        u[2] = u1 - u[1];
    } else {
        u[1] = filled > left || left == 0 ? innerU0 : innerU0 * filled / left;
    }

    // The base class has already added its own sliced mesh, which would otherwise be drawn
    // together with the bar.
    mesh.Clear();
    const int quads = filled > left ? 3 : 1;
    const float vBottom = image.outerUv.y;
    const float vTop = image.outerUv.y + image.outerUv.height;
    for (int k = 0; k < quads; ++k) {
        // Neighbouring quads share an edge in both `x` and `u`, so no gap opens between them. Each
        // spans the full height of rectangle and sprite, as the bar is sliced only across its
        // width.
        mesh.AddRect({rect.x + x[k], rect.y, x[k + 1] - x[k], rect.height},
                     {u[k], vBottom, u[k + 1] - u[k], vTop - vBottom}, image.color);
    }
}

}  // namespace xgame::XGUI
