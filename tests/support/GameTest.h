#pragma once

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/base/FunctionRef.h"
#include "engine/script/LuaVm.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace test {

/// The fixture of every test that needs the world: a stepped clock, a temporary app and storage, a
/// watched log, and Lua on request. It shuts the world down, so each test needs its own process:
/// run them through CTest, or one at a time with --gtest_filter.
class GameTest : public testing::Test {
public:
    static constexpr float kFrameTime = 1.0f / 30;

    /// Lets a test folder, or a support library, prepare each test before its `SetUp`.
    static engine::Callback<void(GameTest&)>& BeforeEach();
    static GameTest& Current();

    GameTest();
    ~GameTest() override;

    static void Step(int frames = 1, float frameTime = kFrameTime);
    /// Steps until that much unscaled time has passed.
    static void StepFor(float seconds);
    /// Steps until `condition` holds, giving other threads time. Throws if it never does.
    static void StepUntil(engine::FunctionRef<bool()> condition, float frameTime = kFrameTime);
    /// From now to the end of the test, no frame starts until `isCaughtUp` holds: for servers on
    /// other threads, which answer in real time while the stepped clock runs as fast as frames go.
    /// Throws if it never does.
    static void KeepPaceWith(engine::Callback<bool()> isCaughtUp);

    /// Made on first use, with the globals of support/prelude.lua. `require` reads from the test's
    /// own folder and from tests/.
    engine::LuaVm& Lua();
    /// Runs a chunk that may call `step`, `wait` and `waitUntil`, to its end.
    void RunLua(std::string_view chunk);
    /// The same for a function.
    void RunLua(const engine::LuaFunction& body);

    LogWatch log;
    TempFolder app;
    TempFolder storage;

private:
    static void WaitForPace();

    static inline engine::Callback<bool()> s_IsCaughtUp;
    std::unique_ptr<engine::LuaVm> m_Lua;
};

}  // namespace test
