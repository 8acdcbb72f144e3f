#include <cstring>

#include <lua.hpp>

#include "engine/math/Vector3.h"
#include "engine/script/LuaVm.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/WorldTypes.h"
#include "support/Compare.h"

namespace {

using namespace engine;

constexpr int kCalls = 1000;
constexpr double kLimit = 1.1;

struct Hero : Asset {
    static void Describe(TypeBuilder<Hero>& type) {
        type.Field<&Hero::health>("health").Method<&Hero::Hit>("Hit").Method<&Hero::Move>("Move");
    }

    int Hit(int damage) { return health ^= damage; }
    Vector3 Move(Vector3 offset) { return position += offset; }

    int health = 0;
    Vector3 position;
};

/// The binding that one would write by hand.
namespace plain {

Hero& Self(lua_State* lua) {
    return **static_cast<Hero**>(luaL_checkudata(lua, 1, "Hero"));
}

template <class T>
void Push(lua_State* lua, T value, const char* type) {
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

void Bind(lua_State* lua, Hero& hero) {
    constexpr luaL_Reg kMethods[] = {{"Hit", Hit}, {"Move", Move}, {}};
    luaL_newmetatable(lua, "Vector");
    luaL_newmetatable(lua, "Hero");
    lua_newtable(lua);
    luaL_setfuncs(lua, kMethods, 0);
    lua_pushcclosure(lua, Index, 1);
    lua_setfield(lua, -2, "__index");
    lua_pushcfunction(lua, NewIndex);
    lua_setfield(lua, -2, "__newindex");
    lua_pop(lua, 2);
    Push(lua, &hero, "Hero");
    lua_setglobal(lua, "plainHero");
    Push(lua, Vector3::One(), "Vector");
    lua_setglobal(lua, "plainVector");
}

}  // namespace plain

void LuaBridge(benchmark::State& state, const std::string& statement) {
    TypeRegistry& types = TypeRegistry::Get();
    RegisterWorldTypes(types);
    if (types.BeginModule("bridge-bench")) types.Add<Hero, Asset>("Bench.Hero");

    LuaVm vm;
    const auto hero = MakeAsset<Hero>();
    plain::Bind(vm.GetState(), *hero);
    const LuaValue plainHero = vm.Globals().Get("plainHero");
    const LuaValue plainVector = vm.Globals().Get("plainVector");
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

}  // namespace
