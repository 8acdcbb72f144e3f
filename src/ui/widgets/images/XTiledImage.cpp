/*
 * Ties the rectangle's size to a tile size multiplied by the grid counts, and fills that rectangle
 * with tiles when the mesh is built. Waking and the setters for tile size, column and row all end
 * in CalculateRect, while the offset only affects the mesh. The tile size comes from the override
 * if set, then from the shown sprite, then from a constant.
 */
#include "ui/widgets/images/XTiledImage.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {
namespace {

constexpr engine::Vector2 kTileWithoutSprite = {100, 100};

// A size counts as unset only when both parts are zero, so {0, 50} is taken as a real override.
bool IsSet(engine::Vector2 size) {
    return size.x != 0 || size.y != 0;
}

}  // namespace

void XTiledImage::Describe(engine::TypeBuilder<XTiledImage>& type) {
    using Self = XTiledImage;
    type.Stored<&Self::m_AdjustOffset>("m_adjustOffset")
        .Stored<&Self::m_OverrideSpriteSize>("m_overrideSpriteSize")
        .Stored<&Self::m_Column>("m_column")
        .Stored<&Self::m_Row>("m_row")
        .Property<&Self::GetAdjustOffset, &Self::SetAdjustOffset>("AdjustOffset")
        .Property<&Self::GetOverrideSpriteSize, &Self::SetOverrideSpriteSize>("OverrideSpriteSize")
        .Property<&Self::GetColumn, &Self::SetColumn>("Column")
        .Property<&Self::GetRow, &Self::SetRow>("Row")
        .Method<&Self::CalculateRect>("CalculateRect");
}

// A 40 by 30 tile with a row value of 3 and a column value of 2 gives a rectangle of 120 by 60.
void XTiledImage::CalculateRect() {
    const engine::Vector2 tile = GetTileSize();
    GetTransform().SetSizeDelta({tile.x * m_Row, tile.y * m_Column});
}

// This getter writes: the first read with a sprite stores that sprite's size, and a later sprite
// of another size no longer changes the tiles.
engine::Vector2 XTiledImage::GetOverrideSpriteSize() {
    if (!IsSet(m_OverrideSpriteSize) && GetShownSprite()) {
        m_OverrideSpriteSize = GetShownSprite()->GetRect().Size();
    }
    return m_OverrideSpriteSize;
}

void XTiledImage::SetOverrideSpriteSize(engine::Vector2 size) {
    m_OverrideSpriteSize = size;
    CalculateRect();
}

void XTiledImage::SetColumn(float column) {
    m_Column = column;
    CalculateRect();
}

void XTiledImage::SetRow(float row) {
    m_Row = row;
    CalculateRect();
}

void XTiledImage::OnWake() {
    XImage::OnWake();
    // PopulateMesh adds its own tiles only for this type; with another it falls back to XImage.
    SetImageType(engine::ImageType::Tiled);
    autoSetNativeSize = false;
    CalculateRect();
}

void XTiledImage::PopulateMesh(engine::VertexBuilder& mesh) {
    if (!IsVisible() || GetImageType() != engine::ImageType::Tiled) {
        return XImage::PopulateMesh(mesh);
    }
    // Building the mesh with a sprite shown also fixes the override size, through the getter.
    const engine::Vector2 tile = GetShownSprite() ? GetOverrideSpriteSize() : kTileWithoutSprite;
    if (!AddTiles(mesh, tile, m_AdjustOffset)) {
        engine::LogError("Too many sprite tiles on Image \"" + GetNode().GetName() +
                         "\". The tile size will be increased. To remove the limit on the number "
                         "of tiles, convert the Sprite to an Advanced texture, remove the "
                         "borders, clear the Packing tag and set the Wrap mode to Repeat.");
    }
}

// Unlike GetOverrideSpriteSize, this leaves the override unset, so sizing the rectangle does not
// pin the sprite's size.
engine::Vector2 XTiledImage::GetTileSize() const {
    if (IsSet(m_OverrideSpriteSize)) return m_OverrideSpriteSize;
    return GetShownSprite() ? GetShownSprite()->GetRect().Size() : kTileWithoutSprite;
}

}  // namespace xgame::XGUI
