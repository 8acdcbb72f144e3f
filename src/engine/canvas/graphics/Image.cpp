/*
 * Turns a sprite, or a plain coloured rectangle, into the quads of a canvas graphic, and tells the
 * layout how large it would like to be. Setters mark the graphic dirty when a value really
 * changes; PopulateMesh then takes the rectangle, colour, UVs and border from GetGeometry and
 * picks the drawing path by image type. Drawing, texture, native size and layout all go through
 * GetShownSprite, so an override changes them together.
 */
#include "engine/canvas/graphics/Image.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

// The vector holds two corners, not a corner and a size: (0.25, 0.5, 0.75, 1) gives a rectangle at
// (0.25, 0.5) that is 0.5 by 0.5.
Rect ToRect(Vector4 uv) {
    return Rect::FromMinMax({uv.x, uv.y}, {uv.z, uv.w});
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    using Self = Image;
    type.StoredProperty<&Self::m_Sprite, &Self::GetSprite, &Self::SetSprite>("sprite")
        .Property<&Self::GetOverrideSprite, &Self::SetOverrideSprite>("overrideSprite")
        .StoredProperty<&Self::m_Type, &Self::GetImageType, &Self::SetImageType>("imageType")
        .StoredProperty<&Self::m_FillCenter, &Self::FillsCenter, &Self::SetFillCenter>("fillCenter")
        .StoredProperty<&Self::m_FillMethod, &Self::GetFillMethod, &Self::SetFillMethod>(
            "fillMethod")
        .StoredProperty<&Self::m_FillOrigin, &Self::GetFillOrigin, &Self::SetFillOrigin>(
            "fillOrigin")
        .StoredProperty<&Self::m_FillClockwise, &Self::FillsClockwise, &Self::SetFillClockwise>(
            "fillClockwise")
        .StoredProperty<&Self::m_FillAmount, &Self::GetFillAmount, &Self::SetFillAmount>(
            "fillAmount")
        .Property<&Self::GetShownSprite>("shownSprite")
        .Property<&Self::GetPixelsPerUnit>("pixelsPerUnit")
        .Method<&Self::SetNativeSize>("SetNativeSize");
}

void Image::SetImageType(ImageType type) {
    if (std::exchange(m_Type, type) != type) SetAllDirty();
}

// A ratio to the default scale, by which pixel sizes are divided to give canvas units: at twice
// the default, 64 pixels take 32 units.
float Image::GetPixelsPerUnit() const {
    const Ref<Sprite>& sprite = GetShownSprite();
    return sprite ? sprite->GetPixelsPerUnit() / Sprite::kDefaultPixelsPerUnit : 1;
}

void Image::SetNativeSize() {
    if (!GetShownSprite()) return;
    const Vector2 size = GetShownSprite()->GetRect().Size() / GetPixelsPerUnit();
    const Ref<Transform> transform = GetTransform();
    // With both anchors at one point the size delta is the whole size; anchors apart would add the
    // span between them.
    transform->SetAnchorMax(transform->GetAnchorMin());
    transform->SetSizeDelta(size);
}

Ref<Texture> Image::GetMainTexture() {
    return GetShownSprite() ? GetShownSprite()->GetTexture() : nullptr;
}

LayoutSizes Image::GetLayoutSizes(int axis) {
    const Ref<Sprite>& sprite = GetShownSprite();
    if (!sprite) return {.min = 0, .preferred = 0};
    const bool stretches = m_Type == ImageType::Sliced || m_Type == ImageType::Tiled;
    const Vector4 border = sprite->GetBorder();
    // Sliced and tiled sprites ask for just their two borders, since the middle can take whatever
    // room is left. The border has its low sides in x and y and its high sides in z and w, so axis
    // 1 of (4, 6, 8, 10) gives 6 + 10 = 16 pixels.
    const float pixels =
        stretches ? border[axis] + border[axis + 2] : sprite->GetRect().Size()[axis];
    return {.min = 0, .preferred = pixels / GetPixelsPerUnit()};
}

void Image::PopulateMesh(VertexBuilder& mesh) {
    const ImageGeometry geometry = GetGeometry();
    if (m_Type == ImageType::Filled) {
        ImageFill{m_FillMethod, m_FillOrigin, m_FillClockwise, m_FillAmount}.AddQuads(mesh,
                                                                                      geometry);
    } else if (m_Type == ImageType::Sliced) {
        geometry.AddSliced(mesh);
    } else if (m_Type != ImageType::Tiled || !GetShownSprite()) {
        mesh.AddRect(geometry.rect, geometry.outerUv, geometry.color);
    } else if (!AddTiles(mesh, GetShownSprite()->GetRect().Size())) {
        LogWarning("The image \"" + GetNode().GetName() +
                   "\" has too many tiles; they are drawn larger");
    }
}

ImageGeometry Image::GetGeometry() const {
    ImageGeometry geometry{
        .rect = GetRect(), .color = Color32(GetColor()), .fillCenter = m_FillCenter};
    // Without a sprite the UVs and the border keep the defaults of ImageGeometry.
    if (const Ref<Sprite>& sprite = GetShownSprite()) {
        geometry.outerUv = ToRect(sprite->GetOuterUv());
        geometry.innerUv = ToRect(sprite->GetInnerUv());
        geometry.border = sprite->GetBorder() / GetPixelsPerUnit();
    }
    return geometry;
}

bool Image::AddTiles(VertexBuilder& mesh, Vector2 spriteSize, Vector2 overlap) const {
    const ImageGeometry geometry = GetGeometry();
    const Vector4 border = geometry.border;
    // The tile is the part inside the borders: 64 pixels with borders of 8 at a ratio of 1 leave
    // 48 units.
    const Vector2 tile =
        spriteSize / GetPixelsPerUnit() - Vector2(border.x + border.z, border.y + border.w);
    const Ref<Sprite>& sprite = GetShownSprite();
    const bool repeats =
        !sprite || (!sprite->HasBorder() && !sprite->IsPacked() && sprite->GetTexture() &&
                    sprite->GetTexture()->GetWrap() == TextureWrap::Repeat);
    // The single quad divides by the tile, so a zero, negative or NaN side goes to AddTiled as
    // well.
    if (!repeats || !(tile.x > 0 && tile.y > 0)) return geometry.AddTiled(mesh, tile, overlap);

    // UVs past 1 let the texture's wrapping do the tiling: 300 units over a tile of 100 run from 0
    // to 3.
    const Rect uv(0, 0, geometry.rect.width / tile.x, geometry.rect.height / tile.y);
    if (m_FillCenter) mesh.AddRect(geometry.rect, uv, geometry.color);
    return true;
}

void Image::ReplaceSprite(Ref<Sprite>& field, const Ref<Sprite>& sprite) {
    // This compares the field, not the shown sprite, so a new sprite beneath an override still
    // marks everything dirty.
    if (std::exchange(field, sprite) != sprite) SetAllDirty();
}

}  // namespace engine
