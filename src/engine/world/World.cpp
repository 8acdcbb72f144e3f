#include "engine/world/World.h"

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

/// Destroy steps may use a service that has just gone, and so make it anew.
constexpr int kShutdownRounds = 8;

struct WorldState {
    std::array<Callback<void()>, static_cast<int>(World::Phase::Shutdown) + 1> phases;
    std::mutex postedMutex;
    std::vector<Callback<void()>> posted;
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

/// The newest first, so that the services which others were built on go last.
void DestroyEveryNode() {
    auto scenes = Scene::GetLoaded();
    scenes.push_back(Share(Scene::GetKept()));
    scenes.push_back(Share(Scene::GetDormant()));
    for (const auto& scene : scenes) {
        for (auto roots = scene->GetRootNodes(); !roots.empty(); roots.pop_back()) {
            DestroyNow(roots.back());
        }
    }
    Reap();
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
    for (int round = 0; round < kShutdownRounds; ++round) DestroyEveryNode();
    TakePosted();
    On(Phase::Shutdown).Take().CallEachGuarded();
    DestroyEveryNode();
}

bool World::IsShuttingDown() {
    return TheWorld().isShuttingDown;
}

void DestroyAfter(const Ref<Object>& object, float seconds) {
    if (!(seconds > 0)) return Destroy(object);
    Scheduler::Get().AddCall(object, seconds, 0, [object] { Destroy(object); });
}

}  // namespace engine
