/*
 * Checks when graphics rebuild their meshes, how mesh effects run on them and how clipping crosses
 * nested canvases. Test components stand in for scripted behaviour, and forced updates make each
 * rebuild happen at a known moment.
 */
#include "CanvasFixture.h"
#include "engine/canvas/CanvasUpdate.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/containers/RectMask.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/script/TypeRegistry.h"

namespace engine {
namespace {

struct Clinging : Image {
    bool IsClippedAcrossCanvases() const override { return true; }
};

struct Scripted : MeshEffect {
    void ModifyMesh(VertexBuilder& mesh) override { modify(mesh); }

    // Has to be set before the next update builds the mesh, since calling an empty std::function
    // throws.
    std::function<void(VertexBuilder&)> modify;
};

struct CanvasGraphics : CanvasFixture {
    CanvasGraphics() {
        TypeRegistry::Get().Add<Clinging, Image>("Test.Clinging");
        TypeRegistry::Get().Add<Scripted, MeshEffect>("Test.Scripted");
    }
};

// Takes the difference of a running total around one forced update, so builds from earlier updates
// do not count.
long CountRebuilds() {
    const long before = CanvasUpdate::Get().GetMeshesBuilt();
    Canvas::ForceUpdate();
    return CanvasUpdate::Get().GetMeshesBuilt() - before;
}

TEST_F(CanvasGraphics, RebuildOnlyWhatLooksDifferent) {
    const auto group = Add<CanvasGroup>(canvas, {0, 0, 100, 100});
    const auto image = AddImage(group, {0, 0, 10, 10}, Color::Red());
    const auto text = AddText(group, {0, 0, 50, 50}, "a", 20);
    EXPECT_EQ(CountRebuilds(), 2);

    text->SetText("a");
    group->SetAlpha(0.5f);
    group->GetTransform().SetAnchoredPosition({5, 5});
    // The same text, a group's alpha and a move of the parent all leave the meshes as they are.
    EXPECT_EQ(CountRebuilds(), 0);

    image->SetColor(Color::Blue());
    image->GetTransform().SetSizeDelta({20, 20});
    // Two changes to one image before an update cost a single rebuild.
    EXPECT_EQ(CountRebuilds(), 1);
    canvas->SetScaleFactor(2);
    EXPECT_EQ(CountRebuilds(), 1);
}

TEST_F(CanvasGraphics, RunEffectsInComponentOrder) {
    const auto image = AddImage(canvas, {0, 0, 10, 10}, Color(1, 0, 0, 0.5f));
    auto& outline = image->GetNode().AddComponent<Outline>();
    int seen = 0;
    image->GetNode().AddComponent<Scripted>().modify = [&](auto& mesh) {
        seen = mesh.GetVertexCount();
    };
    Canvas::ForceUpdate();
    // The outline ran first and added four copies of the image's four vertices. The copies fill 0
    // to 15, so the original, from 16 on, is drawn over them.
    EXPECT_EQ(seen, 20);
    EXPECT_EQ(image->GetMesh().GetVertices()[0].color, Color32(0, 0, 0, 64));
    EXPECT_EQ(image->GetMesh().GetVertices()[16].color, Color32(255, 0, 0, 128));

    outline.SetEnabled(false);
    Canvas::ForceUpdate();
    EXPECT_EQ(seen, 4);
}

TEST_F(CanvasGraphics, SurviveEffectsThatMeddleAndFail) {
    const auto doomed = AddImage(canvas, {0, 0, 10, 10}, Color::Red());
    const auto meddler = AddImage(canvas, {0, 0, 10, 10}, Color::Red());
    const auto last = AddImage(canvas, {0, 0, 10, 10}, Color::Red());
    // While its own mesh is being built, this effect removes an earlier graphic, marks itself
    // dirty, starts a nested update and then names vertex 4, though the image has only 0 to 3.
    meddler->GetNode().AddComponent<Scripted>().modify = [&](VertexBuilder& mesh) {
        doomed->GetNode().SetActive(false);
        meddler->SetVerticesDirty();
        Canvas::ForceUpdate();
        mesh.AddTriangle(0, 1, 4);
    };
    log.Expect("A triangle names a vertex");
    Canvas::ForceUpdate();
    EXPECT_EQ(last->GetMesh().GetVertexCount(), 4);
    EXPECT_FALSE(doomed->GetCanvas());
    // Nothing stays queued, so neither the failure nor the dirty mark causes a rebuild on each
    // update.
    EXPECT_EQ(CountRebuilds(), 0);
}

TEST_F(CanvasGraphics, CanChooseToBeClippedAcrossSortingCanvases) {
    const auto nested = Add<Canvas>(Add<RectMask>(canvas, {0, 0, 50, 50}), {0, 0, 50, 50});
    nested->SetOverrideSorting(true);
    // Both images start at x = 60, outside the mask that ends at 50, so only their answer to
    // IsClippedAcrossCanvases sets them apart.
    const auto free = Add<Image>(nested, {60, 0, 10, 10});
    const auto clinging = Add<Clinging>(nested, {60, 0, 10, 10});
    Canvas::ForceUpdate();
    EXPECT_TRUE(free->Raycast({65, 5}) && !free->IsCulled());
    EXPECT_TRUE(!clinging->Raycast({65, 5}) && clinging->IsCulled());
}

}  // namespace
}  // namespace engine
