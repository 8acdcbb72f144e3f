/*
 * Checks which file a resource name leads to and when unloading ends an asset. The unloading tests
 * watch an object through its block, drop references one at a time, and run an unload after each
 * change to see whether the object has ended.
 */
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "support/Content.h"
#include "support/GameTest.h"

namespace engine {
namespace {

class ResourcesTest : public test::GameTest {
protected:
    static void UnloadUnused() {
        const auto request = Resources::UnloadUnusedAssets();
        StepUntil([&] { return request->IsDone(); });
        Step();
    }
};

/// Sees an object end without holding a reference to it.
class Watch {
public:
    // Counts itself as a watcher of the block, not as a holder of the object, so that IsAlive can
    // still read the block once the object is gone.
    explicit Watch(const Ref<Object>& object) : m_Block(*object.GetBlock()) { ++m_Block.watchers; }
    ~Watch() { m_Block.Unwatch(); }

    bool IsAlive() const { return m_Block.object != nullptr; }

private:
    ObjectBlock& m_Block;
};

TEST_F(ResourcesTest, TheAppsFilesHideCompiledOnes) {
    Resources::AddFile("ui/a.txt", "compiled");
    Resources::AddFile("b.txt", "compiled");
    app.Write("resources/ui/a.txt", "own");
    app.Write("secret.txt", "");
    EXPECT_EQ(Resources::Load<TextAsset>("ui/a")->GetText(), "own");
    EXPECT_EQ(Resources::Load<TextAsset>("b.txt")->GetText(), "compiled");
    // The file exists beside the resources folder, so the null result shows that a name cannot
    // climb out of it.
    EXPECT_FALSE(Resources::Load("../secret.txt"));
}

TEST_F(ResourcesTest, UnloadsWhatNothingUses) {
    const auto bundle = test::OpenFiles({
        {"a.preset", R"({"components": [{"type": "Link", "next": ".", "texts": ["a.txt"]}]})"},
        {"a.txt", ""},
    });
    Ref<Transform> held = bundle->Load<Transform>("a.preset");
    // Holding one component is enough to keep its whole template.
    const Watch root(held->GetNode());
    const Watch text(bundle->Load("a.txt"));
    const Ref<SceneNode> copy = held->GetNode().Clone();
    UnloadUnused();
    EXPECT_TRUE(root.IsAlive());

    held = nullptr;
    UnloadUnused();
    EXPECT_FALSE(root.IsAlive());
    // The template is gone, but the clone's component still refers to the text.
    EXPECT_TRUE(text.IsAlive());

    Destroy(copy);
    Step();
    UnloadUnused();
    EXPECT_FALSE(text.IsAlive());
    EXPECT_TRUE(bundle->Load("a.preset"));
}

TEST_F(ResourcesTest, ATemplateOutlivesItsBundleWhileItIsUsed) {
    const auto bundle = test::OpenFiles({{"a.preset", "{}"}});
    Ref<Object> held = bundle->Load("a.preset");
    const Watch root(held);
    bundle->Unload(false);
    UnloadUnused();
    EXPECT_TRUE(root.IsAlive());
    held = nullptr;
    UnloadUnused();
    EXPECT_FALSE(root.IsAlive());
}

}  // namespace
}  // namespace engine
