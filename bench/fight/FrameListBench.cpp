#include <functional>
#include <vector>

#include <lua.hpp>

#include "core/fight/FightCallUtil.h"
#include "core/fight/FightDelayCall.h"
#include "engine/script/LuaVm.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"
#include "fight/FightTypes.h"
#include "fight/frame/FightProgram.h"
#include "support/Allocations.h"
#include "support/Compare.h"

namespace {

using namespace xgame::XGame::Fight;
using Util::FightDelayCall;
using Util::FightFrameUtil;
using Util::FightLateFrame;
using xgame::fight::FightProgram;

constexpr float kFrameTime = 1.0f / 30;
constexpr double kLimit = 1.5;

/// Calls made since the last look, by the lists or by the plain loop alike.
int s_Calls = 0;

/// What an entity's frame might do: move a little.
struct Body {
    void Step(float deltaTime, float time) {
        ++s_Calls;
        position += velocity * deltaTime;
        velocity += time * 1e-6f;
    }
    float position = 0;
    float velocity = 1;
};

/// A fight of `entries` frame calls, half before the game's frame and half after, and as many
/// delayed calls, spread over intervals of 0.1 s to 2 s so that some fall due in every frame.
class FightFrames {
public:
    using FrameCall = FightFrameUtil::Callback;

    FightFrames(int entries, const std::function<FrameCall(int)>& makeFrameCall,
                const std::function<xgame::XGame::ActionX<>(int)>& makeDelayedCall) {
        xgame::RegisterFightTypes(engine::TypeRegistry::Get());
        m_Node = engine::SceneNode::Create("FightProgram");
        m_Node->AddComponent<FightProgram>();
        for (int i = 0; i < entries; ++i) {
            auto& list = i % 2 == 0 ? static_cast<Util::FightCallUtil&>(FightFrameUtil::Instance())
                                    : FightLateFrame::Instance();
            m_Frames.push_back(list.AddEvent(makeFrameCall(i), i % 3 == 0));
            const float interval = 0.1f + static_cast<float>(i % 20) * 0.1f;
            m_Delays.push_back(FightDelayCall::DelayCall(makeDelayedCall(i), interval, 0));
        }
        // Every delayed call has fired and been armed again at least once.
        for (int i = 0; i < 90; ++i) Frame();
    }
    // The last made go first: each leaves from the end of its list.
    ~FightFrames() {
        for (size_t i = m_Frames.size(); i-- > 0;) {
            auto& list = i % 2 == 0 ? static_cast<Util::FightCallUtil&>(FightFrameUtil::Instance())
                                    : FightLateFrame::Instance();
            list.Remove(m_Frames[i]);
        }
        for (size_t i = m_Delays.size(); i-- > 0;) FightDelayCall::Delete(m_Delays[i]);
        engine::Destroy(m_Node);
        Frame();
    }

    static void Frame() { engine::World::Step(kFrameTime); }

private:
    engine::Ref<engine::SceneNode> m_Node;
    std::vector<int> m_Frames;
    std::vector<int> m_Delays;
};

void CheckNoAllocations(benchmark::State& state, lua_State* lua) {
    if (lua) lua_gc(lua, LUA_GCSTOP);
    const int luaBefore = lua ? lua_gc(lua, LUA_GCCOUNTB) + 1024 * lua_gc(lua, LUA_GCCOUNT) : 0;
    const int64_t before = bench::AllocationCount();
    for (int i = 0; i < 30; ++i) FightFrames::Frame();
    if (bench::AllocationCount() != before) state.SkipWithError("a fight frame allocates");
    const int luaAfter = lua ? lua_gc(lua, LUA_GCCOUNTB) + 1024 * lua_gc(lua, LUA_GCCOUNT) : 0;
    if (luaAfter != luaBefore) state.SkipWithError("a fight frame allocates in Lua");
    if (lua) lua_gc(lua, LUA_GCRESTART);
}

/// The fight's frames beside a plain loop that makes as many calls as the frame before made
/// through the lists: all the frame calls, and the few delayed calls that fell due.
void CompareCalls(benchmark::State& state,
                  const std::vector<std::function<void(float, float)>>& plain) {
    s_Calls = 0;
    FightFrames::Frame();
    int calls = s_Calls;
    if (calls > std::ssize(plain)) {
        return state.SkipWithError(
            "a frame made more calls than the lists hold: another fight runs");
    }
    bench::Compare(
        state, kLimit,
        [&] {
            s_Calls = 0;
            FightFrames::Frame();
            calls = s_Calls;
        },
        [&] {
            for (int i = 0; i < calls; ++i) plain[static_cast<std::size_t>(i)](kFrameTime, 1);
        },
        calls);
}

/// Frame calls and delayed calls of C++, beside as many plain calls of the same work.
void FrameListsOfCpp(benchmark::State& state, int entries) {
    std::vector<Body> bodies(static_cast<std::size_t>(entries) * 2);
    const FightFrames fight(
        entries,
        [&](int i) {
            return
                [body = &bodies[i]](float deltaTime, float time) { body->Step(deltaTime, time); };
        },
        [&](int i) { return [body = &bodies[entries + i]] { body->Step(kFrameTime, 0); }; });
    CheckNoAllocations(state, nullptr);

    std::vector<std::function<void(float, float)>> plain;
    for (Body& body : bodies) {
        plain.emplace_back([&body](float deltaTime, float time) { body.Step(deltaTime, time); });
    }
    CompareCalls(state, plain);
}

/// The same with the game's own Lua functions, beside plain calls of them.
void FrameListsOfLua(benchmark::State& state, int entries) {
    engine::LuaVm vm;
    const engine::LuaFunction make = vm.Load(R"(
        local bodies = {}
        return function()
            local body = { position = 0, velocity = 1 }
            bodies[#bodies + 1] = body
            return function(deltaTime, time)
                body.position = body.position + body.velocity * (deltaTime or 0.033)
                body.velocity = body.velocity + (time or 0) * 1e-6
            end
        end)",
                                             "bench")
                                         .Call<engine::LuaFunction>();
    std::vector<engine::LuaFunction> functions;
    for (int i = 0; i < entries * 2; ++i) functions.push_back(make.Call<engine::LuaFunction>());
    const FightFrames fight(
        entries,
        [&](int i) {
            const engine::LuaFunction& function = functions[i];
            return FightFrames::FrameCall([function](float deltaTime, float time) {
                ++s_Calls;
                function.Call(deltaTime, time);
            });
        },
        [&](int i) {
            const engine::LuaFunction& function = functions[entries + i];
            return xgame::XGame::ActionX<>([function] {
                ++s_Calls;
                function.Call();
            });
        });
    CheckNoAllocations(state, vm.GetState());

    std::vector<std::function<void(float, float)>> plain;
    for (const engine::LuaFunction& function : functions) {
        plain.emplace_back([function](float deltaTime, float time) {
            ++s_Calls;
            function.Call(deltaTime, time);
        });
    }
    CompareCalls(state, plain);
}

/// A fight frame whose calls are C++ or Lua functions.
void Fight(benchmark::State& state, bool isLua, int entries) {
    isLua ? FrameListsOfLua(state, entries) : FrameListsOfCpp(state, entries);
}

// Twice the entries should cost about twice as much.
BENCHMARK_CAPTURE(Fight, FrameLists, false, 5000);
BENCHMARK_CAPTURE(Fight, FrameListsTwiceAsLong, false, 10000);
BENCHMARK_CAPTURE(Fight, FrameListsOfLua, true, 5000);
BENCHMARK_CAPTURE(Fight, FrameListsOfLuaTwiceAsLong, true, 10000);

}  // namespace
