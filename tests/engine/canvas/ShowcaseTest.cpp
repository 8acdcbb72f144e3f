/*
 * Draws one panel with sliced, filled and tiled images, outlined and rich text, a grid and both
 * kinds of mask, then checks a few telling pixels of the screenshot. The sprites are discs
 * computed on the spot, so the scene needs no image files.
 */
#include <cmath>

#include "CanvasFixture.h"
#include "drawing/Drawing.h"
#include "engine/canvas/containers/Mask.h"
#include "engine/canvas/containers/RectMask.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr Color kSlate{0.16f, 0.2f, 0.28f};
constexpr Color kGold{1, 0.8f, 0.2f};

/// A white disc whose quarters are its border, so that it slices into a rounded box.
Ref<Sprite> MakeDisc(int radius) {
    // The centre lies between pixels, at radius + 0.5, and alpha falls from 1 to 0 over the last
    // pixel of distance. With a radius of 16 the side is 34, and borders of 16 leave a middle of 2
    // pixels to stretch.
    const auto texture = MakeAsset<Texture2D>(2 * radius + 2, 2 * radius + 2);
    for (int y = 0; y < texture->GetHeight(); ++y) {
        for (int x = 0; x < texture->GetWidth(); ++x) {
            const double depth = radius + 1.5 - std::hypot(x - radius - 0.5, y - radius - 0.5);
            texture->SetPixel(x, y, Color::White().WithAlpha(Clamp01(static_cast<float>(depth))));
        }
    }
    const auto border = static_cast<float>(radius);
    return MakeAsset<Sprite>(texture, Rect(0, 0, 2 * border + 2, 2 * border + 2),
                             Vector2(0.5f, 0.5f), Sprite::kDefaultPixelsPerUnit,
                             Vector4(border, border, border, border));
}

using CanvasShowcase = CanvasFixture;

TEST_F(CanvasShowcase, DrawsEveryKindOfGraphicOnOnePanel) {
    test::StartDrawing(640, 400);
    const auto panel = AddImage(canvas, {20, 20, 600, 360}, kSlate);
    panel->SetSprite(MakeDisc(16));
    panel->SetImageType(ImageType::Sliced);

    const auto title = AddText(panel, {0, 300, 600, 50}, "每日任务 Daily Quests", 30);
    title->SetAlignment(Alignment::MiddleCenter);
    title->SetColor(kGold);
    title->GetNode().AddComponent<Outline>();
    AddText(panel, {20, 180, 560, 110},
            "前往<color=#6cf>青云山</color>击败<size=26>十只</size>妖狼，带回它们的獠牙。"
            "Travel north, defeat <color=lime>ten wolves</color> and bring back their fangs "
            "before the sun goes down.",
            18);

    // Six cells of 70 with gaps of 10 make three columns, 230 of the 250 wide, and two rows,
    // exactly 150 high.
    const auto grid = Add<GridLayoutGroup>(panel, {20, 20, 250, 150});
    grid->SetCellSize({70, 70});
    grid->SetSpacing({10, 10});
    // The numbers 0 to 4 are cast to the fill methods, so their count and order in the enum matter
    // here.
    for (int method = 0; method < 5; ++method) {
        const auto filled = AddImage(grid, {}, kGold);
        filled->SetSprite(MakeDisc(34));
        filled->SetImageType(ImageType::Filled);
        filled->SetFillMethod(static_cast<FillMethod>(method));
        filled->SetFillAmount(0.7f);
    }
    const auto tiled = AddImage(grid, {}, Color::White());
    // A second sprite over the same texture, made without passing the disc's border, so that whole
    // discs repeat.
    tiled->SetSprite(MakeAsset<Sprite>(MakeDisc(7)->GetTexture()));
    tiled->SetImageType(ImageType::Tiled);

    const auto porthole = AddImage(panel, {280, 20, 150, 150}, Color::Blue());
    porthole->SetSprite(MakeDisc(74));
    porthole->GetNode().AddComponent<Mask>();
    AddText(AddImage(porthole, {-20, 0, 190, 60}, Color::Red()), {0, 0, 190, 60}, "圆形遮罩 Mask",
            28);
    const auto window = Add<RectMask>(panel, {450, 20, 130, 150});
    AddText(AddImage(window, {-20, -20, 170, 190}, Color::Black()), {10, 0, 170, 180},
            "矩形遮罩把超出的部分剪掉 and clips the rest of it", 26);

    const Picture picture = test::Screenshot();
    // In order: the panel's clear rounded corner, its straight left edge, the first grid cell's
    // disc, the red label inside the round mask, the same label where the disc's corner hides it,
    // and the black image just left of the rectangular mask, which starts at x = 470.
    EXPECT_TRUE(test::Shows(picture, 21, 21, Color::Black()));
    EXPECT_TRUE(test::Shows(picture, 22, 200, kSlate));
    EXPECT_TRUE(test::Shows(picture, 75, 135, kGold));
    EXPECT_TRUE(test::Shows(picture, 375, 45, Color::Red()));
    EXPECT_TRUE(test::Shows(picture, 305, 45, kSlate));
    EXPECT_TRUE(test::Shows(picture, 465, 35, kSlate));
}

}  // namespace
}  // namespace engine
