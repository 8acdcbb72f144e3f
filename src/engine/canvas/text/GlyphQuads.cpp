/*
 * Walks the units of a laid-out text and adds one quad for each, whether it shows anything or not.
 * Characters get their box and texture coordinates from the atlas, inline quads get a box of their
 * own size, and the rest collapse to a point. The units and the vertices stay in step because no
 * path skips a unit or adds a second quad.
 */
#include "engine/canvas/text/GlyphQuads.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/font/GlyphAtlas.h"
#include "engine/canvas/geometry/VertexBuilder.h"
#include "engine/canvas/text/LineBreaking.h"
#include "engine/canvas/text/TextLayout.h"

namespace engine {
namespace {

void AddBox(VertexBuilder& mesh, const Rect& box, const Rect& uv, Color32 color) {
    const Vector2 min = box.Min();
    const Vector2 max = box.Max();
    const Vector2 uvMin = uv.Min();
    const Vector2 uvMax = uv.Max();
    mesh.AddQuad({{{{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}},
                   {{max.x, max.y, 0}, color, uvMax},
                   {{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}},
                   {{min.x, min.y, 0}, color, uvMin}}});
}

Rect Scaled(int x, int y, int width, int height, float scale) {
    return {static_cast<float>(x) * scale, static_cast<float>(y) * scale,
            static_cast<float>(width) * scale, static_cast<float>(height) * scale};
}

void AddGlyph(VertexBuilder& mesh, const StyledUnit& unit, Vector2 pen, GlyphAtlas& atlas,
              float pixelsPerUnit) {
    // Beyond the atlas's limit a glyph is magnified.
    const float pixelsPerEm = std::min(unit.size * pixelsPerUnit, GlyphAtlas::kMaxPixelsPerEm);
    // Blanks have nothing to draw, so the atlas is not asked for them.
    const bool isBlank = IsBreakingBlank(unit.character) || unit.character == kNoBreakSpace;
    const GlyphAtlas::Glyph glyph = !isBlank && pixelsPerEm >= GlyphAtlas::kMinPixelsPerEm
                                        ? atlas.Find(unit.character, pixelsPerEm)
                                        : GlyphAtlas::Glyph();
    // The empty quad still has to be added, or the vertices of all later units would shift by
    // four.
    if (glyph.width == 0) return AddBox(mesh, {pen.x, pen.y, 0, 0}, {}, unit.color);

    // Glyph measures are in pixels, and the scale turns them into layout units. It also does the
    // magnifying when `pixelsPerEm` was capped.
    Rect box = Scaled(glyph.left, glyph.bottom, glyph.width, glyph.height, unit.size / pixelsPerEm);
    // Rounds the pen to the nearest whole pixel: at 2 pixels per unit, 3.3 becomes 6.6, then 7,
    // then 3.5.
    box.x += std::floor(pen.x * pixelsPerUnit + 0.5f) / pixelsPerUnit;
    box.y += std::floor(pen.y * pixelsPerUnit + 0.5f) / pixelsPerUnit;
    const float texel = 1 / static_cast<float>(atlas.GetSide());
    AddBox(mesh, box, Scaled(glyph.x, glyph.y, glyph.width, glyph.height, texel), unit.color);
}

}  // namespace

void AddGlyphQuads(VertexBuilder& mesh, const TextLayout& layout, GlyphAtlas& atlas,
                   float pixelsPerUnit) {
    // Kept across units, so that those past the visible count collapse onto the last visible
    // position.
    Vector2 pen;
    for (int i = 0; i < std::ssize(layout.GetUnits()); ++i) {
        const StyledUnit& unit = layout.GetUnits()[i];
        const bool isVisible = i < layout.GetVisibleCount();
        if (isVisible) pen = layout.GetCharacters()[i].position;

        if (isVisible && unit.kind == StyledUnit::Kind::Character) {
            AddGlyph(mesh, unit, pen, atlas, pixelsPerUnit);
        } else {
            // Hidden units and line feeds get no height, and so no width either.
            const float height = isVisible && unit.kind == StyledUnit::Kind::Quad ? unit.size : 0;
            AddBox(mesh, {pen.x, pen.y, height * unit.aspect, height}, {}, unit.color);
        }
    }
}

}  // namespace engine
