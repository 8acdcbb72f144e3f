/*
 * Times what Lua scripts pay to reach native objects through the engine's bridge, and what a
 * coroutine's yield costs. For the bridge, the plain binding is installed in the same virtual
 * machine and points at the same native objects, so the two sides differ in the binding and not in
 * the data. For the yield, the same chunk runs in the engine's machine and in a separately loaded
 * C build of Lua. Each benchmark builds its own machine, and binds before it reads the plain
 * globals.
 */
#include <cstring>

#include <dlfcn.h>
#include <lua.hpp>

#include "engine/math/Vector3.h"
#include "engine/script/LuaVm.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldTypes.h"
#include "support/Compare.h"

namespace {

using namespace engine;

constexpr int kCalls = 1000;
constexpr double kLimit = 1.1;
/// A new vector for a position, against a hand-written binding that takes two numbers.
constexpr double kNewVectorLimit = 3.5;
/// A yield in Lua's C++ build, against one in its C build. Every yield leaves the coroutine by
/// throwing in the first and by a long jump in the second, and the throw is nearly all the cost.
constexpr double kYieldLimit = 35;

struct Hero : Asset {
    static void Describe(TypeBuilder<Hero>& type) {
        type.Field<&Hero::health>("health").Method<&Hero::Hit>("Hit").Method<&Hero::Move>("Move");
    }

    // Exclusive or makes each result depend on the calls before it, yet never overflows however
    // often the loop runs. From 0, damage of 1, 2 and 3 gives 1, 3 and 0; a whole loop of 1 to
    // 1000 ends at 1000, and the next one returns to 0.
    int Hit(int damage) { return health ^= damage; }
    Vector3 Move(Vector3 offset) { return position += offset; }

    int health = 0;
    Vector3 position;
};

/// The binding that one would write by hand.
namespace plain {

// The userdata holds a pointer to the hero, not the hero, hence the double dereference; the hero
// must outlive every script that uses it. Anything else as the first argument raises a Lua error
// here.
Hero& Self(lua_State* lua) {
    return **static_cast<Hero**>(luaL_checkudata(lua, 1, "Hero"));
}

template <class T>
void Push(lua_State* lua, T value, const char* type) {
    // The value is built inside memory that Lua owns and frees. None of these metatables has a
    // __gc, so no destructor runs, and T must be a type that needs none, like the pointers and
    // vectors pushed here.
    new (lua_newuserdatauv(lua, sizeof(T), 0)) T(value);
    luaL_setmetatable(lua, type);
}

int Hit(lua_State* lua) {
    lua_pushinteger(lua, Self(lua).Hit(static_cast<int>(luaL_checkinteger(lua, 2))));
    return 1;
}

int Move(lua_State* lua) {
    Push(lua, Self(lua).Move(*static_cast<Vector3*>(luaL_checkudata(lua, 2, "Vector"))), "Vector");
    return 1;
}

int Index(lua_State* lua) {
    lua_pushvalue(lua, 2);
    // Methods are found first, in the table kept as the closure's upvalue. On a miss the nil stays
    // on the stack: health is pushed above it, while for an unknown name the nil itself is the top
    // value that gets returned.
    if (lua_rawget(lua, lua_upvalueindex(1)) != LUA_TNIL) return 1;
    if (std::strcmp(luaL_checkstring(lua, 2), "health") == 0)
        lua_pushinteger(lua, Self(lua).health);
    return 1;
}

int NewIndex(lua_State* lua) {
    if (std::strcmp(luaL_checkstring(lua, 2), "health") != 0)
        return luaL_error(lua, "no such member");
    Self(lua).health = static_cast<int>(luaL_checkinteger(lua, 3));
    return 0;
}

int SetPosition(lua_State* lua) {
    auto& transform = **static_cast<Transform**>(luaL_checkudata(lua, 1, "Transform"));
    transform.SetAnchoredPosition({static_cast<float>(luaL_checknumber(lua, 2)),
                                   static_cast<float>(luaL_checknumber(lua, 3))});
    return 0;
}

void Bind(lua_State* lua, Hero& hero, Transform& transform) {
    constexpr luaL_Reg kMethods[] = {{"Hit", Hit}, {"Move", Move}, {}};
    luaL_newmetatable(lua, "Vector");
    luaL_newmetatable(lua, "Hero");
    lua_newtable(lua);
    luaL_setfuncs(lua, kMethods, 0);
    // The closure takes the method table off the stack as its upvalue, which leaves the Hero
    // metatable at -2 for the field that follows. The Vector metatable below it stays empty and
    // serves only as a type tag for the argument checks.
    lua_pushcclosure(lua, Index, 1);
    lua_setfield(lua, -2, "__index");
    lua_pushcfunction(lua, NewIndex);
    lua_setfield(lua, -2, "__newindex");
    lua_pop(lua, 2);
    luaL_newmetatable(lua, "Transform");
    lua_newtable(lua);
    lua_pushcfunction(lua, SetPosition);
    lua_setfield(lua, -2, "setPosition");
    // Here __index is a table rather than a function, so Lua finds setPosition without calling
    // into C.
    lua_setfield(lua, -2, "__index");
    lua_pop(lua, 1);
    Push(lua, &transform, "Transform");
    lua_setglobal(lua, "plainTransform");
    Push(lua, &hero, "Hero");
    lua_setglobal(lua, "plainHero");
    Push(lua, Vector3::One(), "Vector");
    lua_setglobal(lua, "plainVector");
}

}  // namespace plain

/// Lua's C build, alone in its own namespace of symbols, for what no binding takes part in.
class PlainLua {
public:
    // The program has Lua functions of the same names. Local binding keeps this library's symbols
    // away from the rest of the program, and deep binding makes the library prefer its own;
    // without it, its inner calls could land in the other build.
    PlainLua() : m_Library(dlopen("liblua5.4.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND)) {
        if (!m_Library) return;
        m_State = Find<lua_State*()>("luaL_newstate")();
        Find<void(lua_State*)>("luaL_openlibs")(m_State);
    }

    ~PlainLua() {
        // The state is closed first, because the code that closes it lives in the library.
        if (m_State) Find<void(lua_State*)>("lua_close")(m_State);
        if (m_Library) dlclose(m_Library);
    }

    bool IsOpen() const { return m_State; }

    /// Runs `chunk`; false on an error.
    bool Run(const std::string& chunk) const {
        const auto load = Find<int(lua_State*, const char*)>("luaL_loadstring");
        // The usual lua_pcall is a macro and has no symbol to look up, so the function beneath it
        // is called with the zero context and null continuation that the macro would pass.
        const auto call =
            Find<int(lua_State*, int, int, int, lua_KContext, lua_KFunction)>("lua_pcallk");
        const bool isDone =
            load(m_State, chunk.c_str()) == LUA_OK && call(m_State, 0, 0, 0, 0, nullptr) == LUA_OK;
        // Drops the error message that a failed chunk leaves, so that repeated runs start from an
        // empty stack.
        Find<void(lua_State*, int)>("lua_settop")(m_State, 0);
        return isDone;
    }

private:
    // Nothing checks the signature against the library's, so the caller must spell it exactly.
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(dlsym(m_Library, name));
    }

    void* m_Library;
    lua_State* m_State = nullptr;
};

void RegisterBenchTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    RegisterWorldTypes(types);
    if (types.BeginModule("bridge-bench")) types.Add<Hero, Asset>("Bench.Hero");
}

void LuaBridge(benchmark::State& state, const std::string& statement) {
    RegisterBenchTypes();
    LuaVm vm;
    const auto hero = MakeAsset<Hero>();
    const Ref<SceneNode> node = SceneNode::Create("Node");
    plain::Bind(vm.GetState(), *hero, node->GetTransform());
    const LuaValue plainHero = vm.Globals().Get("plainHero");
    const LuaValue plainVector = vm.Globals().Get("plainVector");
    // One compiled loop serves both sides, and only its arguments choose the binding. The third
    // local, result, receives no argument and starts as nil.
    const LuaFunction loop = vm.Load("local hero, vector, result = ... for i = 1, " +
                                         std::to_string(kCalls) + " do " + statement + " end",
                                     "bench");
    bench::Compare(
        state, kLimit, [&] { loop.Call(hero, Vector3::One()); },
        [&] { loop.Call(plainHero, plainVector); }, kCalls);
}

BENCHMARK_CAPTURE(LuaBridge, MethodCall, "result = hero:Hit(i)");
BENCHMARK_CAPTURE(LuaBridge, PropertyRead, "result = hero.health");
BENCHMARK_CAPTURE(LuaBridge, PropertyWrite, "hero.health = i");
BENCHMARK_CAPTURE(LuaBridge, VectorCall, "result = hero:Move(vector)");

/// A script placing a rectangle with a new vector each time.
void NewVector(benchmark::State& state) {
    RegisterBenchTypes();
    LuaVm vm;
    const auto hero = MakeAsset<Hero>();
    const Ref<SceneNode> node = SceneNode::Create("Node");
    node->GetTransform().EnsureRect();
    plain::Bind(vm.GetState(), *hero, node->GetTransform());
    const auto loop = [&](const std::string& statement) {
        return vm.Load(
            "local t = ... for i = 1, " + std::to_string(kCalls) + " do " + statement + " end",
            "bench");
    };
    // Each pass creates a vector and assigns it through the bridge, while the baseline hands over
    // two bare numbers.
    const LuaFunction subject = loop("t.anchoredPosition = Engine.Vector2(i, 0)");
    const LuaFunction baseline = loop("t:setPosition(i, 0)");
    const Ref<Transform> transform = &node->GetTransform();
    const LuaValue plainTransform = vm.Globals().Get("plainTransform");
    bench::Compare(
        state, kNewVectorLimit, [&] { subject.Call(transform); },
        [&] { baseline.Call(plainTransform); }, kCalls);
    Destroy(node);
}
BENCHMARK(NewVector)->Name("LuaBridge/NewVector");

/// A coroutine that yields from Lua code, resumed again and again.
void Yield(benchmark::State& state) {
    const std::string chunk =
        "local co = coroutine.wrap(function() while true do coroutine.yield() end end) "
        "for i = 1, " +
        std::to_string(kCalls) + " do co() end";
    const PlainLua plainLua;
    if (!plainLua.IsOpen() || !plainLua.Run(chunk))
        return state.SkipWithError("Lua's C build is missing");
    LuaVm vm;
    const LuaFunction subject = vm.Load(chunk, "bench");
    bench::Compare(
        state, kYieldLimit, [&] { subject.Call(); }, [&] { plainLua.Run(chunk); }, kCalls);
}
BENCHMARK(Yield)->Name("LuaBridge/Yield");

}  // namespace
