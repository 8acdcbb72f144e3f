/*
 * Turns a bordered picture into quads by treating the two axes apart. Each axis is sliced into
 * border, centre and border, every slice pairing a stretch of the rectangle with a stretch of the
 * texture, and a quad is one column slice crossed with one row slice. Stretching uses the nine
 * crossings as they are; tiling first cuts the centre slices into repeated pieces.
 */
#include "engine/canvas/geometry/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/canvas/geometry/VertexBuilder.h"

namespace engine {
namespace {

/// A column or a row of quads: what it covers on its axis, and what it shows there.
struct Strip {
    float start;
    float length;
    float uvStart;
    float uvLength;
};

/// The border, the centre and the other border along one axis.
using Slices = std::array<Strip, 3>;

// A length of 100 from 10 with borders 20 and 30 gives slices at 10, 30 and 80, of lengths 20, 50
// and 30. Texture stretches come from the two UV ranges alone, so a narrowed border still shows
// its whole part of the picture, squeezed.
Slices Slice(Strip whole, float before, float after, float innerUvStart, float innerUvLength) {
    const float innerUvEnd = innerUvStart + innerUvLength;
    const float uvEnd = whole.uvStart + whole.uvLength;
    return {{{whole.start, before, whole.uvStart, innerUvStart - whole.uvStart},
             {whole.start + before, whole.length - before - after, innerUvStart, innerUvLength},
             {whole.start + whole.length - after, after, innerUvEnd, uvEnd - innerUvEnd}}};
}

Slices GetColumns(const ImageGeometry& image) {
    const Vector4 border = image.GetFittedBorder();
    return Slice({image.rect.x, image.rect.width, image.outerUv.x, image.outerUv.width}, border.x,
                 border.z, image.innerUv.x, image.innerUv.width);
}

Slices GetRows(const ImageGeometry& image) {
    const Vector4 border = image.GetFittedBorder();
    return Slice({image.rect.y, image.rect.height, image.outerUv.y, image.outerUv.height}, border.y,
                 border.w, image.innerUv.y, image.innerUv.height);
}

void AddCell(VertexBuilder& mesh, Strip column, Strip row, Color32 color, Vector2 shift = {}) {
    mesh.AddRect({column.start + shift.x, row.start + shift.y, column.length, row.length},
                 {column.uvStart, row.uvStart, column.uvLength, row.uvLength}, color);
}

/// One axis of the centre, cut into tiles.
struct Tiling {
    // A size of zero or less means one tile as long as the centre.
    Tiling(Strip whole, float size) : centre(whole), tile(size > 0 ? size : whole.length) {
        // A sliver that only rounding made is no tile.
        constexpr float kSliver = 1e-4f;
        count = std::max(SaturateCast<int>(std::ceil(centre.length / tile - kSliver)), 0);
    }

    /// A tenth fewer, but at least one.
    void Coarsen() {
        if (count <= 1) return;
        // Taking at least one away makes every call count: 45 tiles become 41, and 5 become 4. The
        // new tile size divides the centre evenly, so no tile is cut short any more.
        count -= std::max(count / 10, 1);
        tile = centre.length / static_cast<float>(count);
    }

    Strip operator[](int index) const {
        const float offset = static_cast<float>(index) * tile;
        // The last tile gets what is left, and the same share of the texture: with tiles of 30 in
        // 100, the fourth is 10 long and shows a third.
        const float length = std::min(tile, centre.length - offset);
        return {centre.start + offset, length, centre.uvStart, centre.uvLength * length / tile};
    }

    Strip centre;
    float tile;
    int count;
};

// Must match what `AddTiled` adds, as its limit rests on this count. 64 bits hold the product of
// two large tile counts.
int64_t CountQuads(const ImageGeometry& image, int64_t columns, int64_t rows) {
    return (image.fillCenter ? columns * rows : 0) +
           (image.HasBorder() ? 2 * (columns + rows) + 4 : 0);
}

// Borders of 30 and 30 in a length of 40 give 2/3, so each becomes 20 and the centre gets nothing.
// The second test avoids dividing by zero.
float GetShrinkFactor(float borders, float length) {
    return borders > length && borders > 0 ? length / borders : 1;
}

}  // namespace

bool ImageGeometry::HasBorder() const {
    return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
}

Vector4 ImageGeometry::GetFittedBorder() const {
    const float x = GetShrinkFactor(border.x + border.z, rect.width);
    const float y = GetShrinkFactor(border.y + border.w, rect.height);
    return {border.x * x, border.y * y, border.z * x, border.w * y};
}

void ImageGeometry::AddSliced(VertexBuilder& mesh) const {
    if (!HasBorder()) return mesh.AddRect(rect, outerUv, color);
    const Slices columns = GetColumns(*this);
    const Slices rows = GetRows(*this);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (fillCenter || x != 1 || y != 1) AddCell(mesh, columns[x], rows[y], color);
        }
    }
}

bool ImageGeometry::AddTiled(VertexBuilder& mesh, Vector2 tileSize, Vector2 overlap) const {
    const auto [left, centreColumn, right] = GetColumns(*this);
    const auto [bottom, centreRow, top] = GetRows(*this);
    Tiling columns(centreColumn, tileSize.x);
    Tiling rows(centreRow, tileSize.y);
    bool fits = true;
    // Both axes coarsen together, each stopping at one tile. The loop ends because a single tile
    // with its border is just nine quads.
    while (CountQuads(*this, columns.count, rows.count) > kMaxTiledVertices / 4) {
        columns.Coarsen();
        rows.Coarsen();
        fits = false;
    }

    // The column test matters without a border: no columns then count as no quads, so the number
    // of rows was never limited.
    for (int y = 0; fillCenter && columns.count > 0 && y < rows.count; ++y) {
        for (int x = 0; x < columns.count; ++x) {
            // The left column and the top row stay put and the shift grows away from them. With
            // three rows and an overlap of 2, the rows move up by 4, 2 and 0.
            const Vector2 shift{static_cast<float>(-x) * overlap.x,
                                static_cast<float>(rows.count - 1 - y) * overlap.y};
            AddCell(mesh, columns[x], rows[y], color, shift);
        }
    }
    if (!HasBorder()) return fits;

    for (int y = 0; y < rows.count; ++y) {
        for (const Strip& side : {left, right}) AddCell(mesh, side, rows[y], color);
    }
    for (int x = 0; x < columns.count; ++x) {
        for (const Strip& side : {bottom, top}) AddCell(mesh, columns[x], side, color);
    }
    for (const Strip& row : {bottom, top}) {
        for (const Strip& column : {left, right}) AddCell(mesh, column, row, color);
    }
    return fits;
}

}  // namespace engine
