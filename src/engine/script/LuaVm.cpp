/*
 * Owns a Lua state and sets it up for engine scripts: standard libraries, a logging `print`, the
 * bridge's tables and a module search that asks the registered loaders. Source text becomes a
 * function through `PushChunk`, which `Load` and `SearchModule` share, and `Pop` moves results
 * from the stack into anchored values. The state hangs on a shared link that can outlive it, so
 * values still held after destruction can see that it is gone.
 */
#include "engine/script/LuaVm.h"

#include "engine/script/ScriptError.h"
#include "engine/script/bridge/Bridge.h"

namespace engine {
namespace {

LuaVm* s_Current = nullptr;

int Print(lua_State* lua) {
    std::string line;
    for (int index = 1, count = lua_gettop(lua); index <= count; ++index) {
        std::size_t size = 0;
        const char* text = luaL_tolstring(lua, index, &size);
        line.append(index > 1 ? "\t" : "").append(text, size);
        lua_pop(lua, 1);
    }
    LogInfo(line);
    return 0;
}

/// Pushes the compiled chunk, or throws.
void PushChunk(lua_State* lua, std::string_view chunk, std::string_view name) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (chunk.starts_with(kByteOrderMark)) chunk.remove_prefix(kByteOrderMark.size());
    lua::Reserve(lua, LUA_MINSTACK);
    // The leading `@` makes Lua treat the name as a file name, so messages read `name:line:`
    // rather than quoting the source.
    const std::string chunkName = "@" + std::string(name);
    if (luaL_loadbuffer(lua, chunk.data(), chunk.size(), chunkName.c_str()) == LUA_OK) return;
    const std::string error = lua_tostring(lua, -1);
    lua_pop(lua, 1);
    throw ScriptError(error);
}

template <class T>
T Pop(lua_State* lua) {
    T value{LuaValue::FromStack(lua, lua_gettop(lua))};
    lua_pop(lua, 1);
    return value;
}

}  // namespace

LuaVm::LuaVm() : m_Link(std::make_shared<lua::Link>()) {
    lua_State* lua = luaL_newstate();
    if (!lua) throw std::bad_alloc();
    m_Link->main = lua;
    *static_cast<lua::Link**>(lua_getextraspace(lua)) = m_Link.get();
    luaL_openlibs(lua);
    lua_register(lua, "print", Print);
    lua::OpenInstances(lua);
    lua::OpenViews(lua);
    lua::OpenClasses(lua);

    lua_pushlightuserdata(lua, this);
    lua_pushcclosure(lua, SearchModule, 1);
    const auto search = Pop<LuaFunction>(lua);
    // Keeps Lua's first searcher, the one for `package.preload`, and puts ours in place of those
    // that look for files.
    Load("package.searchers = {package.searchers[1], ...}", "searchers").Call(search);
    s_Current = this;
}

LuaVm::~LuaVm() {
    if (s_Current == this) s_Current = nullptr;
    for (const std::string& place : ListHeldFunctions()) {
        LogInfo("Lua closes while C++ holds the function at " + place);
    }
    // The link loses its state before the close begins, so finalisers that drop a `LuaValue`
    // meanwhile skip `luaL_unref` on a dying state.
    lua_close(std::exchange(m_Link->main, nullptr));
}

LuaVm* LuaVm::Current() {
    return s_Current;
}

LuaFunction LuaVm::Load(std::string_view chunk, std::string_view name) {
    PushChunk(GetState(), chunk, name);
    return Pop<LuaFunction>(GetState());
}

LuaValue LuaVm::Run(std::string_view chunk, std::string_view name) {
    return Load(chunk, name).Call<LuaValue>();
}

LuaTable LuaVm::Globals() {
    lua::Reserve(GetState(), 1);
    lua_pushglobaltable(GetState());
    return Pop<LuaTable>(GetState());
}

LuaTable LuaVm::NewTable() {
    lua::PushTable(GetState(), 0);
    return Pop<LuaTable>(GetState());
}

void LuaVm::AddLoader(ModuleLoader loader) {
    m_Loaders.push_back(std::move(loader));
}

int LuaVm::SearchModule(lua_State* lua) {
    static const Member kRequire{.fullName = "require"};
    const auto& vm = *static_cast<LuaVm*>(lua_touserdata(lua, lua_upvalueindex(1)));
    return lua::Protect(lua, kRequire, [&] {
        // Iterates over a copy, since a loader may call `AddLoader` and so reallocate the vector.
        // The name is read afresh each time because the previous loader could have changed it.
        for (const ModuleLoader& loader : std::vector(vm.m_Loaders)) {
            std::string name(lua::GetText(lua, 1));
            if (const auto chunk = loader(name)) {
                PushChunk(lua, *chunk, name);
                // `require` hands this second result to the chunk as its second argument.
                lua::PushText(lua, name);
                return 2;
            }
        }
        lua_pushliteral(lua, "no such script in the game's content");
        return 1;
    });
}

void LuaVm::Tick() {
    // Handles are small to Lua but may hold large assets, which should not wait for more garbage.
    if (lua_gc(GetState(), LUA_GCISRUNNING) == 1) lua_gc(GetState(), LUA_GCSTEP, 1);
}

void LuaVm::CollectGarbage() {
    lua_gc(GetState(), LUA_GCCOLLECT);
}

int LuaVm::GetHeapKilobytes() const {
    return lua_gc(GetState(), LUA_GCCOUNT);
}

std::vector<std::string> LuaVm::ListHeldFunctions() {
    // Releases first the references held by C++ objects that only garbage still keeps alive.
    CollectGarbage();
    lua_State* lua = GetState();
    std::vector<std::string> places;
    lua::ForEachPair(lua, LUA_REGISTRYINDEX, [&](int key, int value) {
        // `luaL_ref` hands out integer keys, so only those can be anchors. A C function is listed
        // as `[C]:-1`.
        if (!lua_isinteger(lua, key) || !lua_isfunction(lua, value)) return;
        lua_Debug info;
        lua_pushvalue(lua, value);
        lua_getinfo(lua, ">S", &info);
        places.push_back(info.short_src + (":" + std::to_string(info.linedefined)));
    });
    return places;
}

lua_State* LuaVm::GetState() const {
    return m_Link->main;
}

}  // namespace engine
