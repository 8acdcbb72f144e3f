/*
 * Draws small scenes on a 200 by 100 screen and judges them by the captured pixels. Most checks
 * reduce one line of pixels to ten letters, one for each 20-pixel column, while text is compared
 * by the box of its ink. The longer tests make many changes to one canvas and compare it with a
 * fresh clone, so that errors in updating it piece by piece show up. Draw-call counts check the
 * batching as well.
 */
#include <random>

#include "CanvasFixture.h"
#include "drawing/Drawing.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/containers/Mask.h"
#include "engine/canvas/containers/RectMask.h"
#include "engine/canvas/font/Font.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

class CanvasDrawing : public CanvasFixture {
protected:
    // The base constructor has already made the screen this size, so one canvas unit is one pixel
    // until a test sets a scale factor.
    CanvasDrawing() { test::StartDrawing(200, 100); }

    /// The colours in the middle of each tenth of the screen's width: a letter for each full
    /// channel (R, G, B, or W for all), lower case when dimmed, and a dot for black.
    static std::string Row(int y = 50) {
        const Picture picture = Graphics::CapturePicture();
        std::string row;
        for (int x = 10; x < picture.GetWidth(); x += 20) {
            const auto pixel = picture.At(x, y);
            // Only the three colour channels are compared, and on a tie the first wins: yellow
            // would read as R.
            const auto brightest = std::max_element(pixel.begin(), pixel.begin() + 3);
            const bool isGrey = pixel[0] == pixel[1] && pixel[1] == pixel[2];
            const char letter = isGrey ? 'W' : "RGB"[brightest - pixel.begin()];
            // Black counts as grey above, so the dot has to be chosen by brightness before the
            // letter is used. Red at half alpha over black is about 128, between 20 and 235, and
            // gives r.
            row += *brightest < 20 ? '.' : *brightest > 235 ? letter : std::tolower(letter);
        }
        return row;
    }

    /// The red channel of the box around everything that is not black, row by row.
    static std::vector<std::vector<int>> Ink() {
        const Picture picture = Graphics::CapturePicture();
        // The box starts inside out, with right and top exclusive. If no pixel reaches 8, bottom
        // stays above top and the result has no rows.
        int left = picture.GetWidth(), right = 0, bottom = picture.GetHeight(), top = 0;
        for (int y = 0; y < picture.GetHeight(); ++y) {
            for (int x = 0; x < picture.GetWidth(); ++x) {
                if (picture.At(x, y)[0] < 8) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                bottom = std::min(bottom, y), top = y + 1;
            }
        }
        std::vector<std::vector<int>> rows;
        for (int y = bottom; y < top; ++y) {
            rows.emplace_back();
            for (int x = left; x < right; ++x) rows.back().push_back(picture.At(x, y)[0]);
        }
        return rows;
    }

    static void ExpectSameInk(const std::vector<std::vector<int>>& expected) {
        const auto ink = Ink();
        // This must be fatal, since the loop below indexes expected by the rows of ink. The box is
        // cropped, so only the shape is compared and not its place on the screen.
        ASSERT_EQ(ink.size(), expected.size());
        for (size_t y = 0; y < ink.size(); ++y) {
            EXPECT_THAT(ink[y], testing::Pointwise(testing::DoubleNear(4), expected[y]));
        }
    }

    /// Whether the canvas, patched by all that happened to it, draws as a copy of it drawn anew.
    void ExpectLikeAFreshCopy() {
        const std::string patched = Row();
        const std::vector<uint8_t> patchedPixels = Pixels();
        // The clone is built from the current state of the nodes, so its meshes owe nothing to the
        // changes that led there. Sorting order 1 puts it above the original, and the black image
        // behind its other elements hides the original from view.
        const Ref<SceneNode> copy = canvas->GetNode().Clone();
        copy->GetComponent<Canvas>()->SetSortingOrder(1);
        AddImage(copy->GetTransform(), Band(0, 10), Color::Black())
            ->GetTransform()
            .SetAsFirstSibling();
        // The rows come first because a mismatch in them prints as readable letters. The full
        // comparison then catches differences off the sampled line or between the sampled columns.
        ASSERT_EQ(patched, Row());
        ASSERT_TRUE(patchedPixels == Pixels()) << "the rows agree, but other pixels do not";
        // The copy has to be gone before the next capture, or it would cover the changes made to
        // the original. After a failure above it stays, which is why callers stop at a fatal
        // failure.
        Destroy(copy);
        Step();
    }

    static std::vector<uint8_t> Pixels() {
        const Picture picture = Graphics::CapturePicture();
        std::vector<uint8_t> pixels;
        for (int y = 0; y < picture.GetHeight(); ++y) {
            for (int x = 0; x < picture.GetWidth(); ++x) {
                const auto pixel = picture.At(x, y);
                pixels.insert(pixels.end(), pixel.begin(), pixel.end());
            }
        }
        return pixels;
    }

    /// A band across `count` tenths of the screen.
    static Rect Band(float first, float count) { return {20 * first, 0, 20 * count, 100}; }

    /// White, but clear in the second of four columns.
    static Ref<Texture2D> MakeSlotted() {
        const auto texture = MakeAsset<Texture2D>(4, 1);
        // Nearest filtering keeps the column edges hard. Across Band(1, 4) each column is exactly
        // one letter wide, which reads W.WW.
        texture->SetFilter(TextureFilter::Nearest);
        for (const int x : {0, 2, 3}) texture->SetPixel(x, 0, Color::White());
        return texture;
    }
};

TEST_F(CanvasDrawing, FollowsTheHierarchyAsItChanges) {
    const auto red = AddImage(canvas, Band(0, 4), Color::Red());
    const auto green = AddImage(red, Band(2, 4), Color::Green());
    const auto blue = AddImage(canvas, Band(3, 4), Color::Blue());
    // Green is placed from its parent's corner and so covers letters 2 to 5. Blue comes later in
    // the hierarchy and covers it from letter 3 on.
    EXPECT_EQ(Row(), "RRGBBBB...");
    EXPECT_EQ(Graphics::GetDrawCalls(), 1);

    blue->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(Row(), "RRGGGGB...");
    red->GetTransform().SetAnchoredPosition({20, 0});
    EXPECT_EQ(Row(), ".RRGGGG...");
    // Disabling the component hides red alone; its child green is still drawn.
    red->SetEnabled(false);
    EXPECT_EQ(Row(), "...GGGG...");
    // Green keeps its local offset of two bands, so under blue, which starts at letter 3, it now
    // starts at letter 5.
    green->GetTransform().SetParent(&blue->GetTransform(), false);
    EXPECT_EQ(Row(), "...BBGGGG.");
    Destroy(green->GetNode());
    Step();
    EXPECT_EQ(Row(), "...BBBB...");
    canvas->SetEnabled(false);
    EXPECT_EQ(Row(), "..........");
}

TEST_F(CanvasDrawing, BatchesOutOfTurnOnlyWhileNothingOverlaps) {
    AddImage(canvas, Band(0, 2), Color::Red());
    Add<RawImage>(canvas, Band(1, 4))->SetTexture(MakeSlotted());
    const auto green = AddImage(canvas, Band(8, 1), Color::Green());
    EXPECT_EQ(Row(), "RW.WW...G.");
    // Green comes after the textured image but does not touch it, so it can join red's batch: one
    // call for the plain images and one for the texture.
    EXPECT_EQ(Graphics::GetDrawCalls(), 2);

    // Green now lies over the last column of the texture, at letter 4. Drawn early with red it
    // would be hidden there, so it has to wait for the texture.
    green->GetTransform().SetAnchoredPosition({80, 0});
    EXPECT_EQ(Row(), "RW.WG.....");
}

TEST_F(CanvasDrawing, LooksLikeAFreshCopyAfterAnyRunOfChanges) {
    // The fixed seed repeats the same changes on every run, so the turn number in a failure
    // message can be reached again.
    std::mt19937 random(1);
    const auto pick = [&](size_t count) { return static_cast<int>(random() % count); };
    // The two slotted textures look alike but are separate assets, so swapping one for the other
    // changes what is bound and not the picture.
    const Ref<Texture> textures[] = {nullptr, MakeSlotted(), MakeSlotted()};
    const Color colors[] = {Color::Red(), Color::Green(), Color::Blue(), Color::White()};
    std::vector<Ref<RawImage>> images;
    const auto makeImage = [&](const Ref<Component>& parent) {
        const auto image = Add<RawImage>(parent, Band(pick(9), 2));
        image->SetColor(colors[pick(4)]);
        return image;
    };
    for (int i = 0; i < 12; ++i) images.push_back(makeImage(canvas));
    // With one image as a mask and another inside it, the random changes also reach the stencil
    // and the clipped child.
    images[3]->GetNode().AddComponent<Mask>();
    images[4]->GetTransform().SetParent(&images[3]->GetTransform());
    // Captions that grow past their room and shrink again, among the images.
    std::vector<Ref<Text>> texts;
    for (const int i : {1, 5, 9}) {
        texts.push_back(AddText(images[i], Band(pick(9), 3), "一", 20));
        texts.back()->SetColor(colors[pick(4)]);
        texts.back()->SetAlignment(Alignment::MiddleLeft);
    }

    for (int turn = 0; turn < 400; ++turn) {
        Ref<RawImage>& image = images[pick(images.size())];
        // Of the 22 values, seven toggle an image, seven swap its texture, four move it, one
        // reorders it, one replaces it and two change a caption.
        const int change = pick(22);
        if (change >= 20) {
            // Its image may have been destroyed, and the caption with it.
            if (const Ref<Text>& text = texts[pick(texts.size())])
                text->SetText("一" + std::string(pick(6), 'I'));
        } else if (change < 7) {
            image->GetNode().SetActive(!image->GetNode().IsActiveSelf());
        } else if (change < 14) {
            image->SetTexture(textures[pick(3)]);
        } else if (change < 18) {
            image->GetTransform().SetAnchoredPosition(Band(pick(9), 2).Min());
        } else if (change < 19) {
            image->GetTransform().SetSiblingIndex(pick(images.size()));
        } else {
            // The new image is made and stored in the slot before the old one is destroyed, so
            // images never holds a dead entry. A replacement for the mask is a plain image without
            // a mask.
            Destroy(std::exchange(image, makeImage(canvas)));
            Step();
        }
        // About a third of the turns go unchecked, so that several changes pile up before the
        // canvas is next drawn.
        if (pick(3) == 0) continue;
        ASSERT_NO_FATAL_FAILURE(ExpectLikeAFreshCopy()) << "turn " << turn;
    }
}

// Moving all at once plans the batches anew, which keeps the mesh where it lies as the plan
// wants it, or packs it again.
TEST_F(CanvasDrawing, LooksLikeAFreshCopyWhileAllMoveTogether) {
    std::mt19937 random(2);
    const auto pick = [&](size_t count) { return static_cast<int>(random() % count); };
    const Ref<Texture> textures[] = {nullptr, MakeSlotted()};
    const Color colors[] = {Color::Red(), Color::Green(), Color::Blue()};
    std::vector<Ref<RawImage>> images;
    for (int i = 0; i < 24; ++i) {
        images.push_back(Add<RawImage>(canvas, Band(pick(9), 1 + pick(2))));
        images.back()->SetColor(colors[pick(3)]);
    }
    images[5]->GetNode().AddComponent<Mask>();
    images[6]->GetTransform().SetParent(&images[5]->GetTransform());
    const Ref<Text> caption = AddText(images[9], Band(0, 3), "一", 20);
    caption->SetAlignment(Alignment::MiddleLeft);

    for (int turn = 0; turn < 120; ++turn) {
        for (const Ref<RawImage>& image : images) {
            // One moves with its mask.
            if (image == images[6]) continue;
            const Vector2 place = image->GetTransform().GetAnchoredPosition();
            // Even turns move everything one letter to the left and odd turns move it back, so the
            // images do not drift away however many turns there are.
            image->GetTransform().SetAnchoredPosition(place + Vector2(turn % 2 ? 20 : -20, 0));
        }
        const Ref<RawImage>& image = images[pick(images.size())];
        // Values 4 to 7 change nothing more, so about half of the turns test the common movement
        // by itself.
        const int change = pick(8);
        if (change == 0) {
            image->GetNode().SetActive(!image->GetNode().IsActiveSelf());
        } else if (change == 1) {
            image->SetTexture(textures[pick(2)]);
        } else if (change == 2) {
            caption->SetText("一" + std::string(pick(6), 'I'));
        } else if (change == 3) {
            image->SetColor(colors[pick(3)]);
        }
        ASSERT_NO_FATAL_FAILURE(ExpectLikeAFreshCopy()) << "turn " << turn;
    }
}

// Images that trade their textures for long fill each batch's room with holes, which moves the
// batch to the end of the mesh; the one that goes back at once gives its room back.
TEST_F(CanvasDrawing, KeepsPictureAndCallsWhileImagesTradeTexturesForLong) {
    const auto filled = [](Color color) {
        const auto texture = MakeAsset<Texture2D>(1, 1);
        texture->SetPixel(0, 0, color);
        return texture;
    };
    const Ref<Texture> textures[] = {filled(Color::Red()), filled(Color::Green())};
    // A pile below the row looked at, so that the mesh is large enough to keep room for moves.
    for (int i = 0; i < 1000; ++i) AddImage(canvas, {0, 0, 2, 2}, Color::Blue());
    std::vector<Ref<RawImage>> images;
    std::string expected = "..........";
    for (int i = 0; i < 5; ++i) {
        // The images take every other letter, so they never overlap and their order cannot force
        // extra batches.
        images.push_back(Add<RawImage>(canvas, Band(2 * i, 1)));
        images.back()->SetTexture(textures[0]);
        expected[2 * i] = 'R';
    }

    for (int turn = 0; turn < 400; ++turn) {
        // In turn at first, so that moves leave holes; then one to and fro.
        const int i = turn < 300 ? turn * 3 % 5 : 2;
        const bool isRed = expected[2 * i] == 'R';
        images[i]->SetTexture(textures[isRed ? 1 : 0]);
        expected[2 * i] = isRed ? 'G' : 'R';
        ASSERT_EQ(Row(), expected) << "turn " << turn;
        const bool hasBoth =
            expected.find('R') != std::string::npos && expected.find('G') != std::string::npos;
        // One call goes to the pile and one to each texture in use. After turn 4 all five images
        // are green, so two calls are enough.
        ASSERT_EQ(Graphics::GetDrawCalls(), hasBoth ? 3 : 2) << "turn " << turn;
    }
}

// Moving alike keeps the plan, and so the mesh, save for what must be packed anew: the shape of a
// mask in the slot that closes it, a caption that outgrows its room.
TEST_F(CanvasDrawing, KeepsItsMeshWhereItLiesWhileAllMoveAlike) {
    // A strip spans y = 40 to 60, which still crosses the line that Row() reads.
    const auto strip = [](float first, float count) {
        return Rect{20 * first, 40, 20 * count, 20};
    };
    // Enough to move for the batches to be planned anew, in a corner below the rest.
    std::vector<Ref<Component>> moving;
    for (int i = 0; i < 20; ++i) moving.push_back(AddImage(canvas, {0, 0, 2, 2}, Color::Blue()));
    const auto shape = AddImage(canvas, strip(0, 3), Color::Red());
    shape->GetNode().AddComponent<Mask>();
    // The child is 100 wide in a mask of 60, so a broken mask would let green show to the right of
    // it.
    AddImage(shape, {0, 0, 100, 20}, Color::Green());
    const auto caption = AddText(canvas, strip(5, 4), "一", 20);
    // A mask after the first, which finds the stencil clear only if that one cleared it.
    const auto later = AddImage(canvas, strip(2, 2), Color::White());
    later->GetNode().AddComponent<Mask>();
    AddImage(later, {20, 0, 100, 20}, Color::Blue());
    // The children of the masks are left out, since they move with their parents and would
    // otherwise move twice.
    moving.insert(moving.end(), {shape, caption, later});

    for (int turn = 0; turn < 6; ++turn) {
        for (const Ref<Component>& graphic : moving) {
            Transform& transform = graphic->GetTransform();
            transform.SetAnchoredPosition(transform.GetAnchoredPosition() + Vector2(20, 0));
        }
        // Three characters need more room than the one the caption began with, so its part of the
        // mesh has to be laid out again while the rest only moves.
        if (turn == 2) caption->SetText("一二三");
        ASSERT_NO_FATAL_FAILURE(ExpectLikeAFreshCopy()) << "turn " << turn;
    }
}

TEST_F(CanvasDrawing, RewritesMeshesThatShrinkAndGrow) {
    const auto text = AddText(canvas, Band(0, 10), "一二", 20);
    const auto two = Ink();
    text->SetText("一二三四");
    const auto four = Ink();
    // Two more full-width characters at size 20 add about 40 pixels, so 30 leaves room for their
    // side bearings.
    EXPECT_GT(four[0].size(), two[0].size() + 30);

    // Glyphs left over from the longer text would widen the box of ink and fail the comparison.
    text->SetText("一二");
    ExpectSameInk(two);
    text->SetText("一二三四");
    ExpectSameInk(four);
}

TEST_F(CanvasDrawing, SortsNestedCanvasesAndLetsThemEscapeMasks) {
    const auto window = Add<RectMask>(canvas, Band(0, 3));
    const auto red = AddImage(window, Band(1, 4), Color::Red());
    const Ref<Canvas> nested = red->GetNode().AddComponent<Canvas>();
    AddImage(canvas, Band(2, 2), Color::Green());
    // Without its own sorting, the nested canvas keeps its place below green and is clipped by the
    // window, which ends after letter 2.
    EXPECT_EQ(Row(), ".RGG......");

    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(1);
    // With its own sorting it leaves the window's clip and shows all of letters 1 to 4, above
    // green at order 1 and below it at order -1.
    EXPECT_EQ(Row(), ".RRRR.....");
    nested->SetSortingOrder(-1);
    EXPECT_EQ(Row(), ".RGGR.....");
    nested->SetOverrideSorting(false);
    EXPECT_EQ(Row(), ".RGG......");

    nested->SetEnabled(false);
    EXPECT_EQ(Row(), "..GG......");
    // Red vanished with its disabled canvas. Once that component is destroyed, red belongs to the
    // outer canvas and shows again.
    Destroy(nested);
    Step();
    EXPECT_EQ(Row(), ".RGG......");
}

TEST_F(CanvasDrawing, ClipsAndCullsByNestedRectangles) {
    const auto outer = Add<RectMask>(canvas, Band(1, 5));
    const auto inner = Add<RectMask>(outer, {40, 40, 200, 20});
    const auto red = AddImage(inner, {-100, -100, 400, 400}, Color::Red());
    const auto green = AddImage(outer, Band(7, 1), Color::Green());
    std::vector<bool> culls;
    green->onCullStateChanged = [&](bool isCulled) { culls.push_back(isCulled); };
    // The outer rectangle spans x = 20 to 120 and the inner one starts at 60, so red is left with
    // letters 3 to 5. The inner one ends at y = 60, just below the next row read.
    EXPECT_EQ(Row(), "...RRR....");
    EXPECT_EQ(Row(61), "..........");

    outer->GetTransform().SetSizeDelta({160, 100});
    EXPECT_EQ(Row(), "...RRRRRG.");
    // Green starts at x = 160, outside the first outer rectangle and inside the widened one. The
    // callback reports changes only: two captures passed before the resize, yet true came once.
    EXPECT_THAT(culls, testing::ElementsAre(true, false));
    // Red now ignores both rectangles and fills the screen, while green, still clipped, stays
    // above it.
    red->SetMaskable(false);
    EXPECT_EQ(Row(), "RRRRRRRRGR");
}

TEST_F(CanvasDrawing, MasksByShapeAndLeavesNoTraceInTheStencil) {
    const auto shape = Add<RawImage>(canvas, Band(0, 8));
    shape->SetTexture(MakeSlotted());
    const Ref<Mask> outer = shape->GetNode().AddComponent<Mask>();
    const auto inner = AddImage(shape, Band(1, 4), Color::Blue());
    inner->GetNode().AddComponent<Mask>();
    AddImage(inner, Band(1, 9), Color::Green());
    AddImage(shape, Band(7, 3), Color::Red());
    // Each column of the shape is two letters wide, so letters 2 and 3 are clear and mask out what
    // lies there. Green must pass both masks, which leaves it letter 4 alone.
    EXPECT_EQ(Row(), "WB..GWWR..");

    const auto later = AddImage(canvas, Band(9, 1), Color::White());
    later->GetNode().AddComponent<Mask>();
    // The child spans the whole screen but may show only at letter 9. Stencil values left by the
    // first masks could let it through elsewhere.
    AddImage(later, Band(-9, 10), Color::Blue());
    outer->SetShowMaskGraphic(false);
    EXPECT_EQ(Row(), ".B..G..R.B");

    // A disabled shape no longer masks, so red reaches past letter 7 and green fills letters 2 to
    // 4, still held by the inner mask.
    shape->SetEnabled(false);
    EXPECT_EQ(Row(), ".BGGG..RRB");
}

TEST_F(CanvasDrawing, FadesByGroupsAndTints) {
    const auto group = Add<CanvasGroup>(canvas, Band(0, 10));
    const auto red = AddImage(group, Band(0, 1), Color::Red());
    const Ref<CanvasGroup> own =
        AddImage(group, Band(1, 1), Color::Green())->GetNode().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    EXPECT_EQ(Row(), "rg........");
    // With its parents ignored, green keeps its own full alpha even when the group is at zero.
    own->SetIgnoreParentGroups(true);
    group->SetAlpha(0);
    EXPECT_EQ(Row(), ".G........");

    group->SetAlpha(1);
    red->CrossFadeAlpha(0, 1);
    // Halfway through the one-second fade red is dimmed; the next 0.6 seconds take it past the
    // end.
    StepFor(0.5f);
    EXPECT_EQ(Row(), "rG........");
    StepFor(0.6f);
    EXPECT_EQ(Row(), ".G........");
}

TEST_F(CanvasDrawing, FillsItsCamerasViewAndIsCulledByItsOwnLayer) {
    const Ref<Camera> camera = SceneNode::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({-5000, 30, 7});
    camera->GetTransform().SetRotation(Quaternion::Euler({20, 70, 0}));
    camera->cullingMask = 1 << 5;
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetWorldCamera(camera);
    // At scale 2 red's 20 units become 40 pixels, hence two letters below and the raycast edge
    // between x = 38 and 42.
    canvas->SetScaleFactor(2);
    const auto red = AddImage(canvas, Band(0, 1), Color::Red());
    AddImage(canvas, Band(4, 1), Color::Green())->GetNode().AddComponent<Canvas>();
    EXPECT_EQ(Row(), "..........");

    // The layer of the canvas's own node decides, so red shows though its own node was not
    // changed. Green sits in a nested canvas whose node keeps its old layer, and stays hidden.
    canvas->GetNode().SetLayer(5);
    EXPECT_EQ(Row(), "RR........");
    EXPECT_TRUE(red->Raycast({38, 50}));
    EXPECT_FALSE(red->Raycast({42, 50}));

    // The canvas follows the camera, which is now its child, so each placement could push the
    // other along. Drawing again must leave the position as it was.
    camera->GetTransform().SetParent(&canvas->GetTransform(), true);
    Step();
    const Vector3 rest = canvas->GetTransform().GetPosition();
    EXPECT_EQ(Row(), "RR........");
    EXPECT_EQ(canvas->GetTransform().GetPosition(), rest);
}

TEST_F(CanvasDrawing, DrawsTextEquallyCrispAtAnyScaleAndPlace) {
    const auto text = AddText(canvas, {10, 10, 100, 50}, "国", 30);
    const auto plain = Ink();
    ASSERT_GT(plain.size(), 20u);

    Screen::SetSize(201, 133);
    text->GetTransform().SetAnchoredPosition({10.3f, 5.6f});
    // Each pair multiplies to 30 pixels, as in 0.75 * 40, so the ink must match the first capture.
    // The odd screen size and fractional position would blur glyphs not aligned to whole pixels.
    for (const auto& [scale, size] : {std::pair(1.0f, 30), {1.5f, 20}, {0.75f, 40}}) {
        canvas->SetScaleFactor(scale);
        text->SetFontSize(size);
        ExpectSameInk(plain);
    }
}

TEST_F(CanvasDrawing, KeepsTextRightWhenTheAtlasIsEmptied) {
    const auto shown = AddText(canvas, Band(0, 10), "甲", 20);
    const auto hidden = AddText(canvas, Band(0, 10), "甲", 20);
    Canvas::ForceUpdate();
    hidden->SetEnabled(false);
    const auto before = Ink();

    // At size 250 these 24 characters need about 1.5 million pixels, more than 1024 by 1024 holds,
    // so the atlas must be laid out anew. The text lies far below the screen and adds no ink.
    AddText(canvas, {0, -5000, 5000, 1000}, "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏",
            250);
    ExpectSameInk(before);
    EXPECT_GT(Font::GetDefault()->GetTexture()->GetWidth(), 1024);
    // The hidden text was built before the atlas changed and was disabled meanwhile, so it has to
    // find its glyph again when it returns.
    shown->SetEnabled(false);
    hidden->SetEnabled(true);
    ExpectSameInk(before);
}

TEST_F(CanvasDrawing, DrawsNothingForImpossibleSizesAndGoesOn) {
    AddImage(canvas, Band(0, 1), Color::Green());
    AddImage(canvas, {100, 0, -60, 100}, Color::Red());
    AddImage(canvas, {100, 0, NAN, 100}, Color::Red());
    AddImage(canvas, {NAN, 0, 60, 100}, Color::Red());
    AddText(canvas, {100, 0, 60, -1}, "██", 90);
    AddText(canvas, Band(0, 10), "██", -90);
    AddText(canvas, Band(0, 10), "\n██", 90)->SetLineSpacing(NAN);
    // Even this scale must not spoil the valid image: green still takes exactly one letter.
    canvas->SetScaleFactor(NAN);
    EXPECT_EQ(Row(), "G.........");
}

TEST_F(CanvasDrawing, ShowsAnImmediateLabelForOneFrame) {
    ImmediateGui::Label({100, 0, 100, 80}, "<size=30>国</size>");
    EXPECT_GT(Ink().size(), 20u);
    // The label was asked for once, so the next frame has none.
    Step();
    EXPECT_TRUE(Ink().empty());
}

}  // namespace
}  // namespace engine
