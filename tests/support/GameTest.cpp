/*
 * Runs a game test frame by frame: the constructor sets the folders and a stepped clock, and the
 * destructor shuts the world down. The waiting methods all advance the world through Step, for a
 * time or until a condition holds. A Lua test is a coroutine: RunLua resumes it, gets a table that
 * says what to wait for, steps the world accordingly and resumes it again. The Lua state is made
 * on first use.
 */
#include "support/GameTest.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/device/AppFolders.h"
#include "engine/script/MarshalCollections.h"
#include "engine/script/Signature.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"
#include "support/Content.h"
#include "support/Setup.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// Real time, not game time: Await measures it with the steady clock.
constexpr auto kPatience = 30s;

/// Runs `meanwhile` until `isDone` holds, and throws once the suite's patience is out.
void Await(engine::FunctionRef<bool()> isDone, engine::FunctionRef<void()> meanwhile) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before the deadline, so one that already holds costs no step, and
    // one that the last step fulfilled still passes.
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        meanwhile();
    }
}

GameTest* s_Current = nullptr;

std::optional<std::string> LoadModule(std::string& name) {
    // For example, support.prelude becomes /support/prelude.lua. The test's own folder is searched
    // first, so a file there hides one of the same path under the tests' root.
    const std::string file = "/" + engine::Replace(name, ".", "/") + ".lua";
    for (const char* folder : {Folder(), XGAME_TESTS_ROOT}) {
        if (!engine::FileExists(folder + file)) continue;
        // The name goes back to the caller as the path without its leading slash, such as
        // support/prelude.lua.
        name = file.substr(1);
        return engine::ReadFile(folder + file);
    }
    return std::nullopt;
}

void AddContentHelpers(const engine::LuaTable& globals) {
    using namespace engine;
    globals.Set("packFiles", Callback<std::string(Files)>(PackFiles));
    globals.Set("openFiles", Callback<Ref<Bundle>(Files)>(OpenFiles));
    globals.Set("openFolder", Callback<Ref<Bundle>(std::string)>(OpenFolder));
    globals.Set("instantiate", Callback<Ref<SceneNode>(std::string, Transform*)>(Instantiate));
}

}  // namespace

// One list for the whole process, so a folder's setup can add to it without a fixture at hand.
engine::Callback<void(GameTest&)>& GameTest::BeforeEach() {
    return engine::Immortal<engine::Callback<void(GameTest&)>>();
}

GameTest& GameTest::Current() {
    return *s_Current;
}

GameTest::GameTest() {
    // The destructor shuts the world down for good, so a second fixture in the same process is
    // refused.
    if (engine::World::IsShuttingDown()) throw std::logic_error("run each test in its own process");
    s_Current = this;
    engine::Time::UseSteppedClock();
    engine::AppFolders::Set(app.Path(), storage.Path());
    engine::Resources::SetAppFolder(app.Path());
    // Comes last, so that the callbacks find Current, the clock and the folders ready.
    BeforeEach()(*this);
}

GameTest::~GameTest() {
    // This is static and would otherwise outlive the fixture, along with whatever its callback
    // holds.
    s_IsCaughtUp = nullptr;
    // Drops the Lua state during the shutdown. Left to the member's own destructor, it would go
    // only after the world had shut down.
    engine::World::On(engine::World::Phase::Shutdown).Add([this] { m_Lua = nullptr; });
    engine::World::Shutdown();
}

void GameTest::Step(int frames, float frameTime) {
    for (int frame = 0; frame < frames; ++frame) {
        WaitForPace();
        engine::World::Step(frameTime);
    }
}

void GameTest::KeepPaceWith(engine::Callback<bool()> isCaughtUp) {
    s_IsCaughtUp = std::move(isCaughtUp);
}

void GameTest::WaitForPace() {
    if (s_IsCaughtUp)
        Await([] { return s_IsCaughtUp(); }, [] { std::this_thread::sleep_for(200us); });
}

void GameTest::StepFor(float seconds) {
    // Rounds up to whole frames. The 0.001 absorbs float error: a quotient of 5.0000005 gives 5
    // frames, not 6. Zero seconds give no frame.
    Step(static_cast<int>(std::ceil(seconds / kFrameTime - 0.001f)));
}

void GameTest::StepUntil(engine::FunctionRef<bool()> condition, float frameTime) {
    Await(condition, [&] {
        Step(1, frameTime);
        // Gives other threads some real time to finish work that the condition may depend on.
        std::this_thread::sleep_for(500us);
    });
}

engine::LuaVm& GameTest::Lua() {
    if (m_Lua) return *m_Lua;
    m_Lua = std::make_unique<engine::LuaVm>();
    // Has to precede the require below, which finds the prelude through this loader.
    m_Lua->AddLoader(LoadModule);

    using engine::Callback;
    const engine::LuaTable globals = m_Lua->Globals();
    globals.Set("appFolder", app.Path());
    globals.Set("storageFolder", storage.Path());
    globals.Set("testFolder", std::string(Folder()));
    // This callback and the next two hold `this`, so the Lua state must not outlive the fixture.
    globals.Set("expectLog", Callback<void(std::string)>([this](auto text) { log.Expect(text); }));
    globals.Set("allowLog", Callback<void(std::string)>([this](auto text) { log.Allow(text); }));
    globals.Set("countLog",
                Callback<int(std::string)>([this](auto text) { return log.Count(text); }));
    AddContentHelpers(globals);
    // Runs after the globals are set, so that the prelude can use them.
    m_Lua->Run("require 'support.prelude'", "setup");
    return *m_Lua;
}

void GameTest::RunLua(std::string_view chunk) {
    RunLua(Lua().Load(chunk, "test"));
}

void GameTest::RunLua(const engine::LuaFunction& body) {
    // Lua() has already loaded the module, so require returns its stored result instead of running
    // it again.
    const auto prelude =
        Lua().Run("return require 'support.prelude'", "run").As<engine::LuaTable>();
    const auto resume = prelude.Get<engine::LuaFunction>("start").Call<engine::LuaFunction>(body);
    // The body is a coroutine that is resumed between frames, and yields what it waits for.
    for (engine::LuaTable wait; (wait = resume.Call<engine::LuaTable>());) {
        // The parts of a wait follow one another: first the condition, then the frames, then the
        // seconds. The table's frameTime applies to the first two only, as StepFor takes none.
        const auto condition = wait.Get<engine::LuaFunction>("condition");
        const float frameTime = wait.Get<std::optional<float>>("frameTime").value_or(kFrameTime);
        if (condition) StepUntil([&] { return condition.Call<bool>(); }, frameTime);
        Step(wait.Get<int>("frames"), frameTime);
        StepFor(wait.Get<float>("seconds"));
    }
}

}  // namespace test
