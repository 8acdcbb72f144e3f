/*
 * Loads a template from a bundle held in memory, stepping frames until the asynchronous request is
 * done, then clones it and reads the size of the child B, whose y is the 4 of [3, 4].
 */
#include "engine/content/Archive.h"
#include "engine/content/Bundle.h"
#include "engine/world/SceneNode.h"
#include "support/GameTest.h"

using namespace engine;
using BundleTest = test::GameTest;

TEST_F(BundleTest, GivesATemplate) {
    const Archive::Entry files[] = {
        {"a.preset", R"({"children": [{"name": "B", "rect": {"sizeDelta": [3, 4]}}]})"}};
    const auto bundle = Bundle::OpenMemory("test", Archive::Pack(files));
    const auto request = bundle->LoadAsync("a.preset");
    StepUntil([&] { return request->IsDone(); });
    EXPECT_EQ(
        request->GetAsset().As<SceneNode>()->Clone()->GetTransform().Find("B")->GetSizeDelta().y,
        4);
}
