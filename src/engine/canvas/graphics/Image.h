#pragma once

#include "engine/canvas/geometry/ImageFill.h"
#include "engine/canvas/geometry/ImageGeometry.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/LayoutSource.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// Shows a sprite, or a plain rectangle when it has none.
class Image : public Graphic, public LayoutSource {
public:
    static void Describe(TypeBuilder<Image>& type);

    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(const Ref<Sprite>& sprite) { ReplaceSprite(m_Sprite, sprite); }
    /// Shown in place of the sprite while set; it is not stored.
    const Ref<Sprite>& GetOverrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(const Ref<Sprite>& sprite) { ReplaceSprite(m_OverrideSprite, sprite); }
    const Ref<Sprite>& GetShownSprite() const {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }

    ImageType GetImageType() const { return m_Type; }
    void SetImageType(ImageType type);
    /// For sliced and tiled images.
    bool FillsCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fills) { SetAndRebuild(m_FillCenter, fills); }

    /// For filled images; `ImageFill` lists the origins.
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { SetAndRebuild(m_FillMethod, method); }
    int GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { SetAndRebuild(m_FillOrigin, origin); }
    bool FillsClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { SetAndRebuild(m_FillClockwise, clockwise); }
    float GetFillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { SetAndRebuild(m_FillAmount, Clamp01(amount)); }

    /// Sprite pixels per unit of the canvas: 1 for a sprite of the default scale, or for none.
    float GetPixelsPerUnit() const;
    /// Gives the rectangle the sprite's own size, joining its anchors. Nothing without a sprite.
    void SetNativeSize();

    Ref<Texture> GetMainTexture() override;
    LayoutSizes GetLayoutSizes(int axis) override;

protected:
    void PopulateMesh(VertexBuilder& mesh) override;

    /// The shown sprite over the rectangle, in the image's colour.
    ImageGeometry GetGeometry() const;
    /// Tiles with a sprite taken to be `spriteSize` pixels, border included. A sprite that fills a
    /// repeating texture becomes one quad. Returns false when the tiles had to be enlarged.
    bool AddTiles(VertexBuilder& mesh, Vector2 spriteSize, Vector2 overlap = {}) const;

private:
    void ReplaceSprite(Ref<Sprite>& field, const Ref<Sprite>& sprite);

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    ImageType m_Type = ImageType::Simple;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    float m_FillAmount = 1;
};

}  // namespace engine
