/*
 * Draws small scenes of 100 by 100 pixels and checks single pixels of a screenshot: clipping and
 * stencils, later changes to meshes and textures, and chains of image effects. Batches feeds
 * hand-made items to the overlay, while Formula makes an image effect from one GLSL expression.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "drawing/Drawing.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/DrawSource.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using test::Shows;

/// Hands the overlay a list of items, as a canvas does.
class Batches final : public DrawSource {
public:
    Batches() { SetListed(true); }

    // The reference points into `items`, so it holds only until the next Add(), which may move the
    // vector's contents. Finish setting up one item before adding another.
    DrawItem& Add(Rect area, Color color) {
        const auto& mesh = meshes.emplace_back(Mesh::MakeGrid(area, {0, 0, 1, 1}));
        items.push_back({mesh.Get(), mesh->GetWholeRange(), Material::DefaultCanvas().Get()});
        items.back().tint = color;
        return items.back();
    }

    // Keeps the meshes alive, as the items hold only plain pointers to them.
    std::vector<Ref<Mesh>> meshes;
    std::vector<DrawItem> items;

private:
    void Collect(DrawList& list) override {
        if (!list.IsOverlay()) return;
        for (const DrawItem& item : items) list.Add(item);
    }
};

/// Applies one GLSL expression of `c` to every pixel.
class Formula : public ImageEffect {
public:
    static void Describe(TypeBuilder<Formula>&) {}

    // The expression is pasted into the shader's return statement, so it must yield a vec4.
    void Set(const std::string& expression) {
        m_Material = MakeAsset<Material>(
            MakeAsset<Shader>("@shader Formula\n@pass screen\n@fragment\n"
                              "vec4 Fragment() { vec4 c = texture(_MainTex, vUv); return " +
                              expression + "; }"));
    }

    void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) override {
        Graphics::Blit(source, target, m_Material);
    }

private:
    Ref<Material> m_Material;
};

class Drawing : public test::GameTest {
protected:
    void SetUp() override { test::StartDrawing(100, 100); }

    Batches batches;
};

TEST_F(Drawing, ClipRectangleAndStencilCutItems) {
    DrawItem& mask = batches.Add({0, 0, 50, 100}, Color::Green());
    // Writes 1 to the stencil where x is below 50 and no colour. The red item passes only there,
    // and its clip ends at y 30, so (49, 29) is its last pixel.
    mask.stencil = {1, Comparison::Always, StencilAction::Replace};
    mask.writesColor = false;
    DrawItem& masked = batches.Add({0, 0, 100, 100}, Color::Red());
    masked.stencil = {1, Comparison::Equal};
    masked.clip = Rect(0, 0, 100, 30);
    // A clip of negative size, and below it a matrix with a NaN: neither item may show or add to
    // the two draw calls.
    batches.Add({0, 0, 100, 100}, Color::Blue()).clip = Rect(80, 80, -60, -60);
    batches.Add({0, 0, 100, 100}, Color::Blue()).matrix.At(0, 0) = std::nanf("");

    const Picture screen = test::Screenshot();
    EXPECT_TRUE(Shows(screen, 49, 29, Color::Red()));
    EXPECT_TRUE(Shows(screen, 50, 29, Color::Black()));
    EXPECT_TRUE(Shows(screen, 49, 30, Color::Black()));
    EXPECT_EQ(Graphics::GetDrawCalls(), 2);
}

TEST_F(Drawing, PartialChangesToMeshesAndTexturesReachTheScreen) {
    const auto glyphs = MakeAsset<Texture2D>(3, 2, TextureFormat::Alpha);
    glyphs->SetFilter(TextureFilter::Nearest);
    glyphs->SetPixel(0, 0, Color::White());
    // Three by two texels over 90 by 100 pixels make each one 30 by 50, so (75, 75) is the middle
    // of texel (2, 1).
    batches.Add({0, 0, 90, 100}, Color::White()).texture = glyphs.Get();
    // This first screenshot draws the mesh and texture once, so that the edits below change things
    // already in use.
    EXPECT_TRUE(Shows(test::Screenshot(), 75, 75, Color::Black()));

    glyphs->SetPixel(2, 1, Color::White());
    for (Vertex& vertex : batches.meshes[0]->EditVertices(0, 4)) vertex.color = {0, 255, 0};
    const Picture screen = test::Screenshot();
    // Texel (0, 0) was not set again, so green here shows both that it was kept and that the new
    // vertex colour arrived.
    EXPECT_TRUE(Shows(screen, 15, 25, Color::Green()));
    EXPECT_TRUE(Shows(screen, 75, 75, Color::Green()));
    EXPECT_TRUE(Shows(screen, 45, 75, Color::Black()));
}

TEST_F(Drawing, EffectsChainInComponentOrderAndSpareTheOverlay) {
    TypeRegistry::Get().Add<Formula, ImageEffect>("Test.Formula");
    const auto node = SceneNode::Create("Camera");
    auto* camera = &node->AddComponent<Camera>();
    camera->backgroundColor = Color::Red();
    camera->viewport = {0.5f, 0, 0.5f, 1};
    node->AddComponent<Formula>().Set("c.grba");
    auto* disabled = &node->AddComponent<Formula>();
    disabled->Set("vec4(1.0)");
    disabled->SetEnabled(false);
    // Red (1, 0, 0) becomes green by the first effect and blue by this one; in the other order it
    // would end green. The step() factor is 0 where vUv.y exceeds 0.5, which blackens the upper
    // half.
    node->AddComponent<Formula>().Set("c.rbga * step(vUv.y, 0.5)");
    batches.Add({90, 0, 10, 10}, Color::Red());

    const Picture screen = test::Screenshot();
    EXPECT_TRUE(Shows(screen, 60, 25, Color::Blue()));
    EXPECT_TRUE(Shows(screen, 60, 75, Color::Black()));
    EXPECT_TRUE(Shows(screen, 40, 25, Color::Black()));
    // Lies within the camera's viewport, yet stays red, since the effects would have made it blue.
    EXPECT_TRUE(Shows(screen, 95, 5, Color::Red()));
}

}  // namespace
}  // namespace engine
