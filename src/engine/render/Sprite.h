#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

class Mesh;
struct DrawItem;

/// A rectangle of a texture, with the pivot and border that it is drawn by.
class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;
    static constexpr Vector2 kCenter{0.5f, 0.5f};

    static void Describe(TypeBuilder<Sprite>& type);

    /// Over the whole texture.
    explicit Sprite(const Ref<Texture>& texture, Vector2 pivot = kCenter);
    /// Throws when the texture is missing, or the rectangle, border or scale cannot be right.
    Sprite(const Ref<Texture>& texture, Rect rect, Vector2 pivot,
           float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {});

    const Ref<Texture>& GetTexture() const { return m_Texture; }
    /// In the texture's pixels.
    Rect GetRect() const { return m_Rect; }
    /// From (0, 0) at the rectangle's bottom left to (1, 1) at its top right.
    Vector2 GetPivot() const { return m_Pivot; }
    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }
    /// Left, bottom, right and top, in pixels: the edges that slicing does not stretch.
    Vector4 GetBorder() const { return m_Border; }
    bool HasBorder() const { return !Same(m_Border, {}); }
    /// Whether it shares its texture, and so cannot be tiled by wrapping.
    bool IsPacked() const { return !Same(m_Rect.Size(), m_TextureSize); }

    /// As (u min, v min, u max, v max); the inner ones leave out the border.
    Vector4 GetOuterUv() const { return UvInside({}); }
    Vector4 GetInnerUv() const { return UvInside(m_Border); }
    /// What a sprite renderer covers, in units around the pivot.
    Rect GetLocalRect() const;
    /// That rectangle as a textured quad.
    const Mesh& GetMesh() const;
    /// Gives `item` that quad and the texture; nothing, once the texture has been destroyed.
    void FillItem(DrawItem& item) const;

private:
    Vector4 UvInside(Vector4 border) const;

    Ref<Texture> m_Texture;
    Vector2 m_TextureSize;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit = kDefaultPixelsPerUnit;
    Vector4 m_Border;
    mutable Ref<Mesh> m_Mesh;
};

}  // namespace engine
