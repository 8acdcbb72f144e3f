/*
 * Cuts a rectangle out of a texture and turns it into what drawing needs: a quad in local units
 * and the matching texture coordinates. The constructor checks all its input and throws on a
 * mistake, so the other methods divide by the scale and texture size without checking again. The
 * rectangle, pivot and scale have no setters, which lets GetMesh build its quad once and keep it.
 * FillItem hands that quad to the renderer.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/render/Mesh.h"
#include "engine/render/frame/DrawItem.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

void Require(bool condition, const char* mistake) {
    if (!condition) throw std::invalid_argument(Format("the sprite's {0}", mistake));
}

// Runs in the constructors' initializers, so a missing texture throws here before anything reads
// from it.
Vector2 SizeOf(const Ref<Texture>& texture) {
    Require(static_cast<bool>(texture), "texture is missing");
    return texture->GetSize();
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Constructor<const Ref<Texture>&, Vector2>("(texture, pivot)", kCenter)
        .Constructor<const Ref<Texture>&, Rect, Vector2, float, Vector4>(
            "(texture, rect, pivot, pixelsPerUnit, border)", kDefaultPixelsPerUnit, Vector4())
        .Property<&Sprite::GetTexture>("texture")
        .Property<&Sprite::GetRect>("rect")
        .Property<&Sprite::GetPivot>("pivot")
        .Property<&Sprite::GetPixelsPerUnit>("pixelsPerUnit")
        .Property<&Sprite::GetBorder>("border")
        .Property<&Sprite::HasBorder>("hasBorder")
        .Property<&Sprite::IsPacked>("packed")
        .Property<&Sprite::GetOuterUv>("outerUv")
        .Property<&Sprite::GetInnerUv>("innerUv")
        .Property<&Sprite::GetLocalRect>("localRect");
}

Sprite::Sprite(const Ref<Texture>& texture, Vector2 pivot)
    : Sprite(texture, Rect({}, SizeOf(texture)), pivot) {}

Sprite::Sprite(const Ref<Texture>& texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : m_Texture(texture),
      m_TextureSize(SizeOf(texture)),
      m_Rect(rect),
      m_Pivot(pivot),
      m_PixelsPerUnit(pixelsPerUnit),
      m_Border(border) {
    // The limits are stated as what must hold, so a NaN coordinate fails the comparison and is
    // refused too.
    Require(!rect.IsEmpty() && rect.x >= 0 && rect.y >= 0 && rect.XMax() <= m_TextureSize.x &&
                rect.YMax() <= m_TextureSize.y,
            "rectangle is empty or leaves the texture");
    // Opposite borders may meet but not overlap: in a rectangle 64 wide, 30 and 34 pass, while 30
    // and 35 throw.
    Require(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0 &&
                border.x + border.z <= rect.width && border.y + border.w <= rect.height,
            "border does not fit its rectangle");
    Require(pixelsPerUnit > 0, "pixels per unit must be above 0");
    Require(pivot.IsFinite(), "pivot is not finite");
    SetName(texture->GetName());
}

// A rectangle of 200 x 100 pixels at 100 pixels per unit is 2 x 1 units. With the pivot at (0.5,
// 0.5), its corner lies at (-1, -0.5), which puts the pivot at the origin.
Rect Sprite::GetLocalRect() const {
    const Vector2 size = m_Rect.Size() / m_PixelsPerUnit;
    return {-Vector2::Scale(size, m_Pivot), size};
}

const Mesh& Sprite::GetMesh() const {
    // Built on first use and never rebuilt, so anything added that changes the rectangle, pivot or
    // scale must also reset m_Mesh.
    if (!m_Mesh) {
        const Vector4 uv = GetOuterUv();
        m_Mesh = Mesh::MakeGrid(GetLocalRect(), Rect::FromMinMax(uv.XY(), {uv.z, uv.w}));
    }
    return *m_Mesh;
}

void Sprite::FillItem(DrawItem& item) const {
    if (!m_Texture) return;
    item.mesh = &GetMesh();
    item.range = item.mesh->GetWholeRange();
    item.texture = m_Texture.Get();
}

// Moves each edge inwards by its border, then divides by the texture size taken at construction.
// For a 64 x 64 rectangle at (64, 0) in a 256 x 128 texture, a border of 8 all round gives u from
// 72/256 to 120/256 and v from 8/128 to 56/128.
Vector4 Sprite::UvInside(Vector4 border) const {
    return {(m_Rect.x + border.x) / m_TextureSize.x, (m_Rect.y + border.y) / m_TextureSize.y,
            (m_Rect.XMax() - border.z) / m_TextureSize.x,
            (m_Rect.YMax() - border.w) / m_TextureSize.y};
}

}  // namespace engine
