#pragma once

#include "ui/views/XImage.h"

namespace xgame::XGUI {

/// An image that repeats its sprite over a grid of columns and rows, sizes itself to the grid, and
/// can shift the tiles towards their neighbours so that they overlap.
class XTiledImage : public XImage {
public:
    static void Describe(engine::TypeBuilder<XTiledImage>& type);

    /// Sizes the rectangle to the grid.
    void CalculateRect();

    engine::Vector2 GetAdjustOffset() const { return m_AdjustOffset; }
    void SetAdjustOffset(engine::Vector2 offset) { SetAndRebuild(m_AdjustOffset, offset); }
    /// While unset, reading it takes the shown sprite's size for good.
    engine::Vector2 GetOverrideSpriteSize();
    void SetOverrideSpriteSize(engine::Vector2 size);
    float GetColumn() const { return m_Column; }
    void SetColumn(float column);
    float GetRow() const { return m_Row; }
    void SetRow(float row);

protected:
    void OnWake() override;
    void PopulateMesh(engine::VertexBuilder& mesh) override;

private:
    engine::Vector2 GetTileSize() const;

    engine::Vector2 m_AdjustOffset;
    engine::Vector2 m_OverrideSpriteSize;
    /// Tiles counted along the height.
    float m_Column = 1;
    /// Tiles counted along the width.
    float m_Row = 1;
};

}  // namespace xgame::XGUI
