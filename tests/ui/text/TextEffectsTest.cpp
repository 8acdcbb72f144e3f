/*
 * Checks what text components and their effects leave in the built mesh, and which colours they
 * report. Each test adds a text under the fixture's canvas, attaches effects to the same node, and
 * calls Built, which makes the canvas rebuild before the vertices are read. Mesh checks count in
 * blocks of four vertices to a character, so they depend on the order in which characters and
 * effect copies are written.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/device/Screen.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "support/GameTest.h"
#include "ui/text/GradientEffect.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/XText.h"

namespace xgame {
namespace {

using engine::Color;
using engine::Color32;
using engine::Ref;
using XGUI::XText;

class TextEffects : public test::GameTest {
protected:
    TextEffects() {
        engine::Screen::SetSize(200, 100);
        canvas = engine::SceneNode::Create("Canvas")->AddComponent<engine::Canvas>();
    }

    template <class T = XText>
    Ref<T> AddText(const std::string& content) {
        const auto node = engine::SceneNode::Create("Text", &canvas->GetTransform());
        node->GetTransform().SetSizeDelta({180, 80});
        const Ref<T> text = node->AddComponent<T>();
        text->SetFontSize(20);
        text->SetText(content);
        return text;
    }

    /// The mesh as the canvas last built it, effects included.
    static const engine::VertexBuilder& Built(const Ref<engine::Text>& text) {
        // Forces the pending rebuild now instead of waiting for a frame. The mesh returned is the
        // text's own, so a later build changes what the caller sees through it.
        engine::Canvas::ForceUpdate();
        return text->GetMesh();
    }

    Ref<engine::Canvas> canvas;
};

TEST_F(TextEffects, SpacingMovesEachCharacterOfALineByItsPlace) {
    const Ref<engine::Text> text = AddText<engine::Text>("一二三\n四五");
    const auto plain = Built(text).GetVertices();
    // Copied out, because the next Built call rebuilds the mesh that this view looks into.
    const std::vector<engine::Vertex> before(plain.begin(), plain.end());
    text->GetNode().AddComponent<TextSpacing>().textSpacing = 2;
    const auto spaced = Built(text).GetVertices();
    ASSERT_EQ(spaced.size(), before.size());
    // Units 0 to 2 and the line feed, then units 4 and 5 from the start of their line.
    const float shifts[] = {0, 2, 4, 6, 0, 2};
    // Six characters give 24 vertices, so i / 4 is the character's place: vertices 12 to 15 belong
    // to the line feed and move by 6, while vertex 16 starts the second line at 0 again.
    for (size_t i = 0; i < spaced.size(); ++i) {
        EXPECT_FLOAT_EQ(spaced[i].position.x - before[i].position.x, shifts[i / 4]) << i;
    }
}

TEST_F(TextEffects, GradientIsOpaqueOverAClearTextAndGrayKeepsItsColors) {
    const Ref<XText> text = AddText("金金");
    const Color clearWhite = Color::White().WithAlpha(0);
    text->SetColor(clearWhite);
    auto& gradient = text->GetNode().AddComponent<GradientEffect>();
    gradient.SetTopColor(Color::Red());
    gradient.SetBottomColor(Color::Blue());
    auto& outline = text->GetNode().AddComponent<engine::Outline>();
    outline.SetEffectColor(Color::Green());

    // The outline's four copies come first, in its own colour.
    const auto all = Built(text).GetVertices();
    // Two characters make 8 vertices; four outline copies and the text itself make 40, of which
    // the last 8 are the text.
    const auto painted = all.last(all.size() / 5);
    const auto [low, high] = std::minmax_element(
        painted.begin(), painted.end(),
        [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    EXPECT_EQ(high->color, Color32(255, 0, 0));
    EXPECT_EQ(low->color, Color32(0, 0, 255));

    // Graying twice must not save the gray colours as the ones to restore, which the checks after
    // SetGray(false) would show.
    text->SetGray(true);
    text->SetGray(true);
    EXPECT_EQ(text->GetColor(), XText::kGrayColor);
    EXPECT_EQ(outline.GetEffectColor(), XText::kGrayOutlineColor);
    EXPECT_EQ(gradient.GetTopColor(), GradientEffect::kGrayTopColor);
    text->SetGray(false);
    EXPECT_EQ(text->GetColor(), clearWhite);
    EXPECT_EQ(outline.GetEffectColor(), Color::Green());
    EXPECT_EQ(gradient.GetTopColor(), Color::Red());
    EXPECT_EQ(gradient.GetBottomColor(), Color::Blue());
}

TEST_F(TextEffects, BlanksReadBackAsNoBreakSpaces) {
    const Ref<XText> text = AddText("a b");
    EXPECT_EQ(text->GetText(), "a\u00A0b");
    text->SetText("");
    EXPECT_EQ(text->GetText(), "");
}

}  // namespace
}  // namespace xgame
