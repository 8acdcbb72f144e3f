#include "engine/world/World.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/base/Immortal.h"
#include "engine/base/Reaper.h"
#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Scheduler.h"
#include "engine/world/Time.h"

namespace engine {
namespace {

/// Over the nodes other than those kept for last, of which destroy steps may make more.
constexpr int kMaxPasses = 4;

struct WorldState {
    std::array<Callback<void()>, static_cast<int>(World::Phase::Shutdown) + 1> phases;
    std::mutex postedMutex;
    std::vector<Callback<void()>> posted;
    std::vector<Ref<SceneNode>> keptForLast;
    bool isShuttingDown = false;
};

WorldState& TheWorld() {
    return Immortal<WorldState>();
}

void Run(World::Phase phase) {
    World::On(phase).CallEachGuarded();
}

std::vector<Callback<void()>> TakePosted() {
    const std::scoped_lock lock(TheWorld().postedMutex);
    return std::exchange(TheWorld().posted, {});
}

void Reap() {
    Reaper& reaper = Reaper::Get();
    do {
        reaper.EndDoomed();
        Scheduler::Get().DropEnded();
        reaper.FreeBuried();
    } while (reaper.HasWork());
}

bool IsKeptForLast(const Ref<SceneNode>& node) {
    return std::ranges::find(TheWorld().keptForLast, node) != TheWorld().keptForLast.end();
}

/// Every root but those kept for last, scene by scene and the newest first.
std::vector<Ref<SceneNode>> OtherRoots() {
    auto scenes = Scene::GetLoaded();
    scenes.push_back(Share(Scene::GetKept()));
    scenes.push_back(Share(Scene::GetDormant()));
    std::vector<Ref<SceneNode>> roots;
    for (const auto& scene : scenes) {
        const auto sceneRoots = scene->GetRootNodes();
        for (auto root = sceneRoots.rbegin(); root != sceneRoots.rend(); ++root) {
            if (!IsKeptForLast(*root)) roots.push_back(*root);
        }
    }
    return roots;
}

/// The newest first. The nodes kept for last stand apart, so that they stay. A node that a destroy
/// step makes goes too, in a further pass; one that makes a node each time is cut short.
void DestroyEveryOtherNode() {
    for (const auto& kept : TheWorld().keptForLast) {
        if (kept) kept->GetTransform().SetParent(nullptr);
    }
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        auto roots = OtherRoots();
        if (roots.empty()) return;
        for (const auto& root : roots) DestroyNow(root);
        Reap();
    }
}

/// One at a time, so that each destroy step still finds the nodes that were kept before its own.
void DestroyKeptForLast() {
    auto& kept = TheWorld().keptForLast;
    while (!kept.empty()) {
        const Ref<SceneNode> node = kept.back();
        kept.pop_back();
        if (node) DestroyNow(node);
        Reap();
    }
}

}  // namespace

Callback<void()>& World::On(Phase phase) {
    return TheWorld().phases[static_cast<int>(phase)];
}

void World::Step(float elapsed) {
    Scheduler& scheduler = Scheduler::Get();
    Time::BeginFrame(elapsed);
    Run(Phase::Platform);
    for (const auto& work : TakePosted()) work.CallEachGuarded();
    Run(Phase::FrameStart);
    scheduler.RunStarts();
    Run(Phase::Input);

    while (Time::TakeFixedStep()) {
        scheduler.RunFixedSteps();
        Run(Phase::Physics);
    }
    scheduler.RunFrameSteps();
    scheduler.RunCalls();
    scheduler.RunRoutines(false);
    Run(Phase::Animate);
    scheduler.RunLateSteps();
    scheduler.RunGuiSteps();

    Run(Phase::Layout);
    Run(Phase::Render);
    Run(Phase::Present);
    scheduler.RunRoutines(true);
    Reap();
}

void World::Post(Callback<void()> work) {
    const std::scoped_lock lock(TheWorld().postedMutex);
    TheWorld().posted.push_back(std::move(work));
}

void World::Shutdown() {
    TheWorld().isShuttingDown = true;
    DestroyEveryOtherNode();
    DestroyKeptForLast();
    TakePosted();
    On(Phase::Shutdown).Take().CallEachGuarded();
    // What the shutdown handlers made.
    DestroyEveryOtherNode();
    DestroyKeptForLast();
}

void World::DestroyLast(const Ref<SceneNode>& node) {
    auto& kept = TheWorld().keptForLast;
    std::erase_if(kept, [](const Ref<SceneNode>& each) { return !each; });
    if (!IsKeptForLast(node)) kept.push_back(node);
}

bool World::IsShuttingDown() {
    return TheWorld().isShuttingDown;
}

void DestroyAfter(const Ref<Object>& object, float seconds) {
    if (!(seconds > 0)) return Destroy(object);
    Scheduler::Get().AddCall(object, seconds, 0, [object] { Destroy(object); });
}

}  // namespace engine
