/*
 * Times two paths through the shared NetworkManager: a buffer of pushes read by a MessageReader
 * into a Lua handler, and requests sent to a game server started in the benchmark itself. Both
 * benchmarks get the manager from one helper, hook a callback that depends on their own locals,
 * and clear it before those locals go. The first compares against bare Lua calls, while the second
 * reports counters.
 */
#include <chrono>
#include <thread>

#include <lua.hpp>

#include "core/XLogger.h"
#include "engine/script/LuaVm.h"
#include "engine/script/TypeRegistry.h"
#include "net/NetTypes.h"
#include "net/game/LuaSerialization.h"
#include "net/game/MessageReader.h"
#include "net/game/NetworkManager.h"
#include "support/Allocations.h"
#include "support/Compare.h"
#include "tools/serve/GameServer.h"

namespace {

using namespace std::chrono_literals;
using namespace xgame;
using Clock = std::chrono::steady_clock;

constexpr int kPushes = 500;
constexpr double kPushLimit = 3;

NetworkManager& QuietManager() {
    XLogger::s_DebugLevel = XLogger::DebugLevel::WARNING;
    RegisterNetTypes(engine::TypeRegistry::Get());
    return NetworkManager::Instance();
}

/// A frame of small pushes, from its bytes to a Lua handler, beside bare protected calls.
void PushToLua(benchmark::State& state) {
    NetworkManager& manager = QuietManager();
    engine::LuaVm vm;
    vm.Run("function onPush() end NetworkManager.Instance.onMessage = onPush", "bench");
    lua_State* lua = vm.GetState();
    lua_getglobal(lua, "onPush");
    // The registry reference lets the bare loop fetch the function by index, with no lookup by
    // name in its time.
    const int handler = luaL_ref(lua, LUA_REGISTRYINDEX);

    const std::string_view push = "\2\4\52";
    ByteStream frame;
    frame.Write<uint8_t>(0);
    // The length covers the pushes alone, without the byte before it: 500 pushes of 3 bytes give
    // 1500.
    frame.Write<int32_t>(kPushes * push.size());
    for (int i = 0; i < kPushes; ++i) frame.Append(push);

    const auto connection = manager.MakeConnection();
    MessageReader reader(*connection);
    const auto callBare = [&] {
        for (int i = 0; i < kPushes; ++i) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, handler);
            lua_pcall(lua, 0, 0, 0);
        }
    };
    bench::Compare(
        state, kPushLimit, [&] { reader.Process(frame.GetBuffer()); }, callBare, kPushes);
    // The manager outlives `vm`, so it must let go of the Lua function first.
    manager.onMessage = nullptr;
    luaL_unref(lua, LUA_REGISTRYINDEX, handler);
}
BENCHMARK(PushToLua);

/// The main thread's share of a request to a server that takes 2 ms over each: its allocations,
/// which should be none, and the mean time of its calls, which should not show the wait.
void GameRoundTrip(benchmark::State& state) {
    serve::GameServer server;
    server.Route("IBench", "wait", [](const serve::GameRequest&) {
        std::this_thread::sleep_for(2ms);
        return serve::GameResponse();
    });
    NetworkManager& manager = QuietManager();
    bool isAnswered = false;
    manager.onMessageInvoke = [&](int, int) { isAnswered = true; };
    manager.ConnectGate("127.0.0.1", server.Port());
    const auto connection = manager.GetActiveNetworkInterface();
    while (!connection->GetNetworkReceiver()) connection->Pump();

    Clock::duration total{};
    int64_t calls = 0;
    // Sums only the time inside `call`, so the sleeps between pumps stay out of the mean.
    const auto timed = [&](auto call) {
        const auto start = Clock::now();
        call();
        total += Clock::now() - start;
        ++calls;
    };
    const auto ask = [&] {
        LuaSerialization::Payload().WriteString("a field of an ordinary request");
        timed([] { LuaSerialization::Send("IBench", "wait"); });
        // The exchange also clears the flag, so the next request waits for its own answer.
        while (!std::exchange(isAnswered, false)) {
            std::this_thread::sleep_for(500us);
            timed([&] { connection->Pump(); });
        }
    };
    // One request goes ahead of the allocation count to warm up, though its calls still enter the
    // mean time.
    ask();
    const int64_t before = bench::AllocationCount();
    for (auto _ : state) ask();
    const auto allocations = static_cast<double>(bench::AllocationCount() - before);

    // Averaged over iterations: 50 allocations in 100 requests would show as 0.5.
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["main_thread_call_us"] = total / 1.0us / calls;
    manager.onMessageInvoke = nullptr;
    manager.Reset();
}
BENCHMARK(GameRoundTrip)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
