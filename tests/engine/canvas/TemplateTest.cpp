/*
 * Builds canvas nodes from JSON templates and fonts from in-memory bundles, then checks the sizes,
 * meshes and textures that come out after a Step has laid them out.
 */
#include "CanvasFixture.h"
#include "engine/base/Files.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/canvas/font/Font.h"
#include "engine/content/Resources.h"
#include "support/Content.h"

namespace engine {
namespace {

using CanvasTemplates = CanvasFixture;

TEST_F(CanvasTemplates, HoldGraphicsEffectsAndLayouts) {
    const Ref<SceneNode> tip = test::Instantiate(R"({
        "components": [
            {"type": "Image", "imageType": "Sliced", "color": [0, 0, 0, 0.5]},
            {"type": "HorizontalLayoutGroup", "spacing": 4, "padding": {"left": 3, "right": 5}},
            {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
        "children": [
            {"components": [{"type": "RawImage"}, {"type": "LayoutElement", "minWidth": 16}]},
            {"components": [{"type": "Text", "text": "金币", "fontSize": 20, "font": "Arial.ttf"},
                            {"type": "Outline", "effectDistance": [2, 2]}]}]})",
                                                 &canvas->GetTransform());
    Step();
    // Left padding, the raw image's minimum width, the spacing, two ideographs of 20 each and the
    // right padding: 68.
    EXPECT_EQ(tip->GetTransform().GetRect().width, 3 + 16 + 4 + 40 + 5);
    const Text& text = *tip->GetComponentInChildren<Text>();
    EXPECT_EQ(text.GetFont(), Font::GetDefault());
    // Two characters of four vertices, five times over: the text itself and the outline's four
    // shifted copies, 40 in all.
    EXPECT_EQ(text.GetMesh().GetVertexCount(), 2 * 4 * 5);
}

TEST_F(CanvasTemplates, LoadFontsAndLogADamagedOneByName) {
    const auto bundle =
        test::OpenFiles({{"Body.ttf", ReadFile(XGAME_DEFAULT_FONT)}, {"Title.ttf", "not a font"}});
    const Ref<Font> font = bundle->Load<Font>("Body.ttf");
    ASSERT_TRUE(font);
    const auto text = AddText(canvas, {0, 0, 100, 50}, "金币", 20);
    text->SetFont(font);
    Step();
    EXPECT_EQ(text->GetPreferredWidth(), 40);
    // A font loaded from a bundle draws from a texture of its own and not from the built-in
    // font's.
    EXPECT_NE(text->GetMainTexture(), Resources::Load<Font>("Arial.ttf")->GetTexture());

    // The log must name the damaged file, and the load gives an empty reference instead of
    // throwing.
    log.Expect("Title.ttf");
    EXPECT_FALSE(bundle->Load<Font>("Title.ttf"));
}

}  // namespace
}  // namespace engine
