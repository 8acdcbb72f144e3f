/*
 * Holds Lua values from C++ by parking each one in the registry and sharing the slot between
 * copies. Reading a value pushes it back onto the main Lua stack inside a `Frame`, which restores
 * the stack height on exit. Work that may run metamethods goes through `Perform`, which builds an
 * operation frame, pushes the arguments and lets `Run` make a protected call. A value without an
 * anchor, or whose link has lost its state, counts as nil.
 */
#include "engine/script/LuaValue.h"

#include "engine/script/ScriptError.h"
#include "engine/script/bridge/Bridge.h"

namespace engine {
namespace {

/// Room for the arguments of a call and for converting them.
constexpr int kFrameSlots = 2 * LUA_MINSTACK;

/// An error that has crossed the bridge before keeps the traceback of where it was raised.
int AddTraceback(lua_State* lua) {
    std::size_t size = 0;
    const char* text = luaL_tolstring(lua, 1, &size);
    if (std::string_view(text, size).find("stack traceback:") == std::string_view::npos) {
        luaL_traceback(lua, lua, text, 1);
    }
    return 1;
}

int GetField(lua_State* lua) {
    lua_gettable(lua, 1);
    return 1;
}

int SetField(lua_State* lua) {
    lua_settable(lua, 1);
    return 0;
}

int ConvertToText(lua_State* lua) {
    luaL_tolstring(lua, 1, nullptr);
    return 1;
}

}  // namespace

struct LuaValue::Anchor {
    Anchor(lua_State* lua, int index) : link(lua::LinkOf(lua).shared_from_this()) {
        lua::Reserve(lua, 3);
        lua_pushvalue(lua, index);
        reference = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    Anchor(const Anchor&) = delete;
    ~Anchor() {
        // A closed environment has already freed its registry, and `main` is null by then, so
        // there is nothing to release.
        if (link->main && lua_checkstack(link->main, 1)) {
            luaL_unref(link->main, LUA_REGISTRYINDEX, reference);
        }
    }

    std::shared_ptr<lua::Link> link;
    int reference;
};

LuaValue LuaValue::FromStack(lua_State* lua, int index) {
    LuaValue value;
    // Nil gets no anchor, so a null `m_Anchor` and a closed environment read the same way.
    if (!lua::IsNil(lua, index)) value.m_Anchor = std::make_shared<Anchor>(lua, index);
    return value;
}

void LuaValue::Push(lua_State* lua) const {
    // A registry slot number means nothing in another environment, where it could name an
    // unrelated value. Coroutines pass this test because Lua copies the extra space of the main
    // thread into each new one.
    if (!*this || m_Anchor->link.get() != &lua::LinkOf(lua)) return lua_pushnil(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_Anchor->reference);
}

lua_State* LuaValue::State() const {
    return m_Anchor ? m_Anchor->link->main : nullptr;
}

LuaValue::Type LuaValue::GetType() const {
    if (!*this) return Type::Nil;
    const Frame frame(*this);
    Push(frame.lua);
    return lua::TypeAt(frame.lua, -1);
}

const void* LuaValue::Identity() const {
    if (!*this) return nullptr;
    const Frame frame(*this);
    Push(frame.lua);
    return lua_topointer(frame.lua, -1);
}

std::string LuaValue::ToText() const {
    return *this ? Perform<std::string>(Operation::ToText) : "nil";
}

LuaValue::Frame::Frame(const LuaValue& subject) : lua(subject.State()) {
    if (!lua) throw std::runtime_error("the Lua value is nil");
    lua::Reserve(lua, kFrameSlots);
    base = lua_gettop(lua);
}

LuaValue::Frame::Frame(const LuaValue& subject, Operation operation) : Frame(subject) {
    lua_pushcfunction(lua, AddTraceback);
    switch (operation) {
        case Operation::Call: break;
        case Operation::Get: lua_pushcfunction(lua, GetField); break;
        case Operation::Set: lua_pushcfunction(lua, SetField); break;
        case Operation::ToText: lua_pushcfunction(lua, ConvertToText); break;
    }
    // For a call the subject is the function itself; for the others it is argument 1 of the helper
    // pushed before it.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, subject.m_Anchor->reference);
}

LuaValue::Frame::~Frame() {
    lua_settop(lua, base);
}

void LuaValue::Frame::Run(int results) const {
    const int handler = base + 1;
    // With a base of 4 and `GetField`, the handler is at 5, the helper at 6, the table at 7 and
    // the key at 8, so the argument count is 8 - 5 - 1 = 2.
    if (lua_pcall(lua, lua_gettop(lua) - handler - 1, results, handler) == LUA_OK) return;
    const char* text = lua_tostring(lua, -1);
    throw ScriptError(text ? text : "error in Lua");
}

std::size_t LuaTable::Length() const {
    if (!*this) return 0;
    const Frame frame(*this);
    Push(frame.lua);
    return lua_rawlen(frame.lua, -1);
}

std::vector<std::pair<LuaValue, LuaValue>> LuaTable::Pairs() const {
    std::vector<std::pair<LuaValue, LuaValue>> pairs;
    if (!*this) return pairs;
    const Frame frame(*this);
    Push(frame.lua);
    lua::ForEachPair(frame.lua, frame.base + 1, [&](int key, int value) {
        pairs.emplace_back(FromStack(frame.lua, key), FromStack(frame.lua, value));
    });
    return pairs;
}

LuaValue::Type lua::TypeAt(lua_State* lua, int index) {
    using Type = LuaValue::Type;
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return Type::Nil;
        case LUA_TBOOLEAN: return Type::Boolean;
        case LUA_TNUMBER: return lua_isinteger(lua, index) ? Type::Integer : Type::Number;
        case LUA_TSTRING: return Type::Text;
        case LUA_TTABLE: return Type::Table;
        case LUA_TFUNCTION: return Type::Function;
        default: return Type::Other;
    }
}

LuaArguments Marshal<LuaArguments>::Get(lua_State* lua, int index) {
    LuaArguments arguments;
    // Nil arguments are kept as nil values, so the count matches the call. An `index` past the top
    // gives an empty list.
    for (; index <= lua_gettop(lua); ++index) {
        arguments.values.push_back(LuaValue::FromStack(lua, index));
    }
    return arguments;
}

}  // namespace engine
