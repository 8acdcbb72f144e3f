#pragma once

namespace engine {

class GlyphAtlas;
class TextLayout;
class VertexBuilder;

/// Adds one quad for each UTF-16 unit, so that unit `i` owns the vertices from `4 * i`: top-left,
/// top-right, bottom-right, bottom-left. A unit that shows nothing has all four on its pen.
/// At `pixelsPerUnit`, the glyphs' texels fall on whole pixels counted from the origin.
void AddGlyphQuads(VertexBuilder& mesh, const TextLayout& layout, GlyphAtlas& atlas,
                   float pixelsPerUnit);

}  // namespace engine
