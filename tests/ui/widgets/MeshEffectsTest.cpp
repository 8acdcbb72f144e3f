/*
 * Checks the vertices, coordinates and hit areas that the interface's image effects produce. The
 * fixture sets a 400 by 300 screen and a canvas, and the tests hang images under it, attach an
 * effect to the image's node and read the mesh through Built. Positions are relative to the
 * image's centre, so a 100-wide image runs from -50 to 50. Span reduces a run of vertices to its
 * horizontal extent, which makes the order of quads in the mesh part of what is checked.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/device/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "support/GameTest.h"
#include "ui/widgets/effects/XCloseButtonAdapt.h"
#include "ui/widgets/effects/XMask.h"
#include "ui/widgets/effects/XMirrorImage.h"
#include "ui/widgets/images/XNoDrawingView.h"
#include "ui/widgets/images/XTiledImage.h"

namespace xgame {
namespace {

using engine::Ref;
using engine::Vector2;
using XGUI::XTiledImage;

class MeshEffects : public test::GameTest {
protected:
    MeshEffects() {
        engine::Screen::SetSize(400, 300);
        canvas = engine::SceneNode::Create("Canvas")->AddComponent<engine::Canvas>();
    }

    template <class T = engine::Image>
    Ref<T> AddImage(Vector2 size) {
        const auto node = engine::SceneNode::Create("Image", &canvas->GetTransform());
        node->GetTransform().SetSizeDelta(size);
        return node->template AddComponent<T>();
    }

    // The sprite covers its whole texture, with its pivot in the middle. The border is zero unless
    // given, and a sliced image then comes out as a single quad.
    static Ref<engine::Sprite> MakeSprite(int width, int height, engine::Vector4 border = {}) {
        const auto texture = engine::MakeAsset<engine::Texture2D>(width, height);
        return engine::MakeAsset<engine::Sprite>(
            texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
            Vector2(0.5f, 0.5f), engine::Sprite::kDefaultPixelsPerUnit, border);
    }

    // The span looks into the graphic's own mesh, so it has to be taken again after each change,
    // as the mask test does.
    static std::span<const engine::Vertex> Built(const engine::Graphic& graphic) {
        engine::Canvas::ForceUpdate();
        return graphic.GetMesh().GetVertices();
    }

    /// The least and greatest x of the vertices from `first` to before `last`.
    static std::pair<float, float> Span(std::span<const engine::Vertex> vertices, int first,
                                        int last) {
        // The range must not be empty, since both iterators are dereferenced below.
        const auto [low, high] = std::minmax_element(
            vertices.begin() + first, vertices.begin() + last,
            [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
        return {low->position.x, high->position.x};
    }

    Ref<engine::Canvas> canvas;
};

TEST_F(MeshEffects, MirrorSqueezesOneHalfAndReflectsItAcrossTheMiddle) {
    struct Case {
        XMirrorImage::MirrorDirection direction;
        std::pair<float, float> copy, mirror;
    };
    // A 100-wide image centred on 0 runs from x = -50; the gap is 10.
    const float x = -50;
    // With Right, the copy runs from -55 to -5 and its reflection from 5 to 55, so each half moves
    // by half the offset. With Left, the copy runs from 10 to 60 and the reflection from -60 to
    // -10, so each half moves by the whole offset.
    for (const Case& each :
         {Case{XMirrorImage::MirrorDirection::Right, {x - 5, x + 45}, {x + 55, x + 105}},
          Case{XMirrorImage::MirrorDirection::Left, {x + 60, x + 110}, {x - 10, x + 40}}}) {
        const auto image = AddImage({100, 40});
        auto& mirror = image->GetNode().AddComponent<XMirrorImage>();
        mirror.mirrorDirection = each.direction;
        mirror.offset = 10;
        // The direction and offset are set by plain assignment, so the mesh is marked for
        // rebuilding by hand.
        image->SetVerticesDirty();
        const auto vertices = Built(*image);
        ASSERT_EQ(vertices.size(), 8u);
        EXPECT_EQ(Span(vertices, 0, 4), each.copy);
        EXPECT_EQ(Span(vertices, 4, 8), each.mirror);
        // Two quads of two triangles each need 12 indices; the reflection has to add its own six.
        EXPECT_EQ(image->GetMesh().GetIndices().size(), 12u);
    }
}

TEST_F(MeshEffects, MirrorOfASlicedImageKeepsItsRightBorder) {
    const auto image = AddImage({100, 40});
    image->SetSprite(MakeSprite(30, 30, {10, 10, 10, 10}));
    image->SetImageType(engine::ImageType::Sliced);
    image->GetNode().AddComponent<XMirrorImage>();
    const auto vertices = Built(*image);
    // A sliced image has nine cells of four vertices, 36 in all, and the mirror doubles them. The
    // cells come column by column, so each run of 12 vertices below is one column of three cells.
    ASSERT_EQ(vertices.size(), 72u);
    // The left border stays; the centre ends at the middle, and the right border follows it.
    EXPECT_EQ(Span(vertices, 0, 12), std::make_pair(-50.f, -40.f));
    EXPECT_EQ(Span(vertices, 12, 24), std::make_pair(-40.f, 0.f));
    EXPECT_EQ(Span(vertices, 24, 36), std::make_pair(0.f, 10.f));
    // The copy runs from -50 to 10, so its reflection about 0 runs from 50 to -10. The two overlap
    // by the width of the right border on each side of the middle.
    EXPECT_EQ(Span(vertices, 36, 72), std::make_pair(-10.f, 50.f));

    // Without borders the sprite gives one quad, which the plain squeeze handles.
    image->SetSprite(MakeSprite(30, 30));
    EXPECT_EQ(Built(*image).size(), 8u);
}

TEST_F(MeshEffects, TiledImageSizesItselfToItsGridAndShiftsTiles) {
    const auto image = AddImage<XTiledImage>({10, 10});
    image->SetSprite(MakeSprite(40, 40));
    image->SetRow(5);
    // SetRow gives the number of tiles across: five of 40 make 200, and the height stays that of
    // one tile. The size of 10 by 10 given to AddImage is replaced.
    EXPECT_EQ(image->GetTransform().GetSizeDelta(), Vector2(200, 40));
    image->SetOverrideSpriteSize({30, 30});
    EXPECT_EQ(image->GetTransform().GetSizeDelta(), Vector2(150, 30));
    image->SetAdjustOffset({10, 0});
    const auto vertices = Built(*image);
    ASSERT_EQ(vertices.size(), 20u);
    for (int tile = 0; tile < 5; ++tile) {
        // The grid is 150 wide, so its slots start at -75 and are 30 apart. The offset adds up
        // from tile to tile: tile 4 has its slot at 45 and moves left by 40, to run from 5 to 35.
        const float slot = -75 + 30 * static_cast<float>(tile);
        EXPECT_EQ(Span(vertices, tile * 4, tile * 4 + 4),
                  std::make_pair(slot - 10 * static_cast<float>(tile), slot + 30 - 10 * tile))
            << tile;
    }
}

TEST_F(MeshEffects, TiledImageOfARepeatingTextureIsOneQuad) {
    const auto image = AddImage<XTiledImage>({10, 10});
    const auto sprite = MakeSprite(40, 40);
    sprite->GetTexture()->SetWrap(engine::TextureWrap::Repeat);
    image->SetSprite(sprite);
    image->SetRow(5);
    image->SetAdjustOffset({10, 0});
    const auto vertices = Built(*image);
    ASSERT_EQ(vertices.size(), 4u);
    // The quad's far corner has a coordinate of 5, so the texture's own wrapping draws the five
    // tiles. The offset set above does not split the quad.
    EXPECT_FLOAT_EQ(vertices[2].uv.x, 5);
}

TEST_F(MeshEffects, TiledImageWithTooManyTilesSaysSoAndDrawsFewer) {
    const auto image = AddImage<XTiledImage>({10, 10});
    image->SetSprite(MakeSprite(2, 2));
    image->SetRow(400);
    image->SetColumn(100);
    // 400 by 100 tiles would need 160000 vertices, far over the limit checked below. The message
    // is expected before Built, which is what sets off the build, and it quotes the node name that
    // AddImage gives.
    log.Expect("Too many sprite tiles on Image \"Image\". The tile size will be increased.");
    EXPECT_LE(Built(*image).size(), 65000u);
}

TEST_F(MeshEffects, MaskPutsTheMaskPictureOnTheSecondCoordinates) {
    const auto image = AddImage({100, 40});
    auto& mask = image->GetNode().AddComponent<XMask>();
    const auto texture = engine::MakeAsset<engine::Texture2D>(64, 64);
    mask.sprite = engine::MakeAsset<engine::Sprite>(texture, engine::Rect(16, 0, 32, 64),
                                                    Vector2(0.5f, 0.5f));
    image->SetVerticesDirty();
    auto vertices = Built(*image);
    // The mask sprite takes the columns from 16 to 48 of a texture 64 wide, hence 0.25 to 0.75
    // across, and its full height, hence 0 to 1. Vertex 0 is the lower left corner and vertex 2
    // the upper right.
    EXPECT_EQ(vertices[0].uv2, Vector2(0.25f, 0));
    EXPECT_EQ(vertices[2].uv2, Vector2(0.75f, 1));

    // A turning mask follows the image's own coordinates, over its sprite.
    image->SetSprite(mask.sprite);
    mask.maskRotateSpeed = 1;
    image->SetVerticesDirty();
    vertices = Built(*image);
    // The image now shows the same part of the texture, so its own coordinates run from 0.25 to
    // 0.75. They are rescaled over the sprite to run from 0 to 1.
    EXPECT_EQ(vertices[0].uv2, Vector2(0, 0));
    EXPECT_EQ(vertices[2].uv2, Vector2(1, 1));
}

TEST_F(MeshEffects, NoDrawingViewDrawsNothingButIsHit) {
    const auto node = engine::SceneNode::Create("Area", &canvas->GetTransform());
    node->GetTransform().SetSizeDelta({100, 100});
    auto& area = node->AddComponent<XGUI::XNoDrawingView>();
    area.SetVerticesDirty();
    EXPECT_EQ(Built(area).size(), 0u);
    // The area is centred on the screen, so the point in the middle hits it although the mesh is
    // empty, and the one near the corner misses.
    EXPECT_TRUE(area.Raycast({200, 150}));
    EXPECT_FALSE(area.Raycast({20, 20}));
}

TEST_F(MeshEffects, CloseButtonKeepsItsSizeOnANarrowScreen) {
    // The screen of 400 by 300 is narrower than the design's 16:9, so the interface is shrunk.
    const auto node = engine::SceneNode::Create("Close", &canvas->GetTransform());
    node->AddComponent<XCloseButtonAdapt>();
    Step();
    // 16:9 over 4:3 is about 1.333, the scale that makes up for the shrinking.
    EXPECT_NEAR(node->GetTransform().GetLocalScale().x, 16.f / 9 / (4.f / 3), 1e-4);
}

}  // namespace
}  // namespace xgame
