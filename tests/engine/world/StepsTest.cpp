/*
 * Checks the order in which components get their steps, and what survives when nodes, scenes and
 * assets go. Probes write their steps into one shared trace, which a test compares after it has
 * created, stepped, switched or destroyed nodes. Functions set in a probe's `on` map interfere in
 * the middle of a step. Taking the trace also empties it, so a call that ignores the result
 * discards the steps of the set-up.
 */
#include <thread>
#include <unordered_map>

#include "Probe.h"
#include "engine/base/Asset.h"
#include "engine/world/Application.h"
#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"
#include "support/GameTest.h"
#include "support/Throws.h"

namespace engine {
namespace {

using test::Probe;

class Steps : public test::GameTest {
protected:
    // The wake and enable steps have already run when this returns, so a function set on the probe
    // afterwards cannot catch them.
    static Probe& Make(const char* name, Component* parent = nullptr) {
        Transform* above = parent ? &parent->GetTransform() : nullptr;
        return SceneNode::Create(name, above)->AddComponent<Probe>();
    }
};

TEST_F(Steps, RunInOrderThroughALife) {
    Probe& a = Make("a");
    Make("b", &a);
    EXPECT_EQ(Probe::TakeTrace(), "a.wake a.enable b.wake b.enable");
    Step(1, 0.1f);
    EXPECT_EQ(Probe::TakeTrace(), "a.start b.start a.frame b.frame a.late b.late");
    // Fixed steps are counted and not traced, so they are missing from the string above.
    EXPECT_EQ(a.fixedSteps, 5);

    // Switching the node takes the child along, while SetEnabled concerns the one component.
    // Destroy waits for the end of the next step, so b still gets its frame and late steps.
    // Neither probe wakes or starts a second time.
    a.GetNode().SetActive(false);
    Step();
    a.GetNode().SetActive(true);
    a.SetEnabled(false);
    Destroy(a.GetNode());
    Step();
    EXPECT_EQ(Probe::TakeTrace(),
              "a.disable b.disable a.enable b.enable a.disable b.frame b.late b.disable a.destroy "
              "b.destroy");
}

TEST_F(Steps, MayAddRemoveAndFail) {
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
    // b goes before its turn and gets no frame step. d starts within this step and joins in at the
    // late steps. The error ends only a's frame step, so a.late still runs.
    a.on["frame"] = [&] {
        DestroyNow(b.GetNode());
        Make("d");
        throw std::runtime_error("a broke");
    };
    c.on["start"] = [&] { c.SetEnabled(false); };
    log.Expect("a broke");
    Probe::TakeTrace();
    Step();
    EXPECT_EQ(
        Probe::TakeTrace(),
        "a.start b.start c.start c.disable a.frame b.disable b.destroy d.wake d.enable d.start "
        "a.late d.late");
}

TEST_F(Steps, AChildThatIsMovedInItsParentsDestroyStepSurvives) {
    Probe& parent = Make("parent");
    const Ref<Probe> saved = Make("saved", &parent);
    const Ref<Probe> lost = Make("lost", &parent);
    Ref<SceneNode> late;
    // The parent's destroy step runs before its children are torn down, so a child can still
    // leave. The node that `lost` creates under the dying parent goes with it.
    parent.on["destroy"] = [&] { saved->GetTransform().SetParent(nullptr); };
    lost->on["destroy"] = [&] { late = SceneNode::Create("late", &parent.GetTransform()); };
    // A Ref keeps its hash and equality after its object is gone, so it still finds its entry as a
    // key.
    const std::unordered_map<Ref<Probe>, int> scores = {{lost, 7}};
    Destroy(parent.GetTransform());
    Step();

    EXPECT_TRUE(saved->IsActiveAndEnabled());
    EXPECT_FALSE(lost || late);
    EXPECT_EQ(scores.at(lost), 7);
    EXPECT_THROWS(lost->GetName(), "the Probe has been destroyed");
}

TEST_F(Steps, EveryDestroyStepRunsOnceHoweverTangledTheTeardown) {
    Probe& parent = Make("parent");
    Probe& child = Make("child", &parent);
    Make("grandchild", &child);
    // Destroys the parent from inside the child's own teardown. The second child.destroy in the
    // trace comes from the probe added here, which gets neither wake nor enable.
    child.on["destroy"] = [&] {
        DestroyNow(parent.GetNode());
        child.GetTransform().SetSiblingIndex(5);
        child.GetNode().AddComponent<Probe>();
    };
    Probe::TakeTrace();
    DestroyNow(child.GetNode());
    EXPECT_EQ(Probe::TakeTrace(),
              "child.disable grandchild.disable child.destroy parent.disable parent.destroy "
              "grandchild.destroy child.destroy");
    EXPECT_TRUE(Scene::GetActive().GetRootNodes().empty());
}

TEST_F(Steps, ATemplateSleepsAndItsClonesWakeWhenActive) {
    // Nothing in a template wakes, not even when it is switched on. The clone copies the inactive
    // state and so sleeps until it is activated itself.
    const auto model = SceneNode::CreateTemplate("t");
    model->AddComponent<Probe>();
    model->SetActive(false);
    const auto clone = model->Clone();
    model->SetActive(true);
    Destroy(model);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "");
    clone->SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "t(Clone).wake t(Clone).enable");
}

TEST_F(Steps, ASingleLoadReplacesAllButTheKeptNodes) {
    Probe& old = Make("old");
    const auto saved = SceneNode::Create("saved", &old.GetTransform());
    // `saved` escapes by leaving its parent in time, and `kept` by its mark. The trace shows the
    // old nodes going before the new ones wake, and OnLoaded coming last.
    old.on["destroy"] = [&] { saved->GetTransform().SetParent(nullptr); };
    Make("kept").GetNode().KeepAcrossLoads();
    const auto content = SceneNode::CreateTemplate("content");
    SceneNode::Create("new", &content->GetTransform())->AddComponent<Probe>();
    Scene::OnLoaded() = [](Scene& scene, auto) { Probe::s_Trace += " " + scene.GetName(); };
    Probe::TakeTrace();

    Scene::Load("Town", *content, Scene::LoadMode::Single);
    EXPECT_EQ(Probe::TakeTrace(), "old.disable old.destroy new.wake new.enable Town");
    EXPECT_EQ(SceneNode::Create("later")->GetScene().GetName(), "Town");
    Step();
    EXPECT_TRUE(SceneNode::Find("kept") && saved);
}

TEST_F(Steps, AnAssetLivesWhileItIsReferredTo) {
    struct Chain : Asset {
        Ref<Chain> next;
    };
    auto first = MakeAsset<Chain>();
    first->next = MakeAsset<Chain>();
    const Owner second = first->next;
    // For a moment nothing but a raw pointer leads to the asset. It survives because it is taken
    // up again before the next step, which is when unreferenced assets go.
    Chain* raw = std::exchange(first, nullptr).Get();
    first = raw;
    Step();
    EXPECT_FALSE(second.IsGone());
    // Takes the second asset along, as only `next` kept it; holding `second` does not.
    first = nullptr;
    Step();
    EXPECT_TRUE(second.IsGone());
}

TEST_F(Steps, TheLoopQuitsWithItsStatusAndComponentsGoBeforeTheShutdownPhase) {
    // Posts from another thread and joins it, so the request is in place before the late step
    // ends.
    Make("a").on["late"] = [] { std::thread(World::Post, [] { Application::Quit(3); }).join(); };
    World::On(World::Phase::Shutdown).Add([] { Probe::s_Trace += " shutdown"; });
    EXPECT_EQ(Application::Run({.frames = 9, .fixedStep = 0.5f}), 3);
    // Two steps of 0.5 seconds, well short of the nine frames allowed.
    EXPECT_EQ(Time::RealNow(), 1.0);
    EXPECT_TRUE(Probe::TakeTrace().ends_with("a.late a.disable a.destroy shutdown"));
}

}  // namespace
}  // namespace engine
