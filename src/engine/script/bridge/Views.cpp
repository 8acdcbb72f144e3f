/*
 * Shows C++ lists, maps and callbacks to scripts as live views, and copies collections to and from
 * Lua tables. A View stores how to find its target rather than the target itself; Open locates it
 * anew through the owner for each operation. Operate turns an operation into a Lua function that
 * opens the view and runs it under Protect. Both metatables come from the registry, so OpenViews
 * must run before a view is pushed. The lower half walks tables for incoming values and builds
 * them for outgoing ones, with ListOps doing the work on the actual element type.
 */
#include <limits>
#include <stdexcept>

#include "engine/script/bridge/Bridge.h"

namespace engine::lua {
namespace {

using Kind = ViewOps::Kind;

/// A table with holes can claim any length, however little it holds.
constexpr lua_Integer kMaxListLength = 1 << 22;

/// A script's live view of a list, map or callback. Its user value is the owner.
struct View {
    static constexpr std::uint64_t kTag = 0xB0C5'7A66'ED00'71E3;

    std::uint64_t tag;
    // Its address also identifies the kind of callback, as MatchCallback and ToCallback compare
    // it, so it must outlive the view.
    const ViewOps* ops;
    /// Null for a callback that was passed by value, and is kept in `copy`.
    Locate locate;
    CallbackBase copy;
};

// Their addresses are the registry keys of the two metatables.
const char kCollectionMetatable = 0;
const char kCallbackMetatable = 0;

View& PushNewView(lua_State* lua, const ViewOps& ops, Locate locate) {
    auto* view = new (lua_newuserdatauv(lua, sizeof(View), 1)) View{View::kTag, &ops, locate, {}};
    const bool isCallback = ops.kind == Kind::Callback;
    lua_rawgetp(lua, LUA_REGISTRYINDEX, isCallback ? &kCallbackMetatable : &kCollectionMetatable);
    lua_setmetatable(lua, -2);
    return *view;
}

/// A view and what it shows at this moment.
struct Opened {
    const ViewOps& ops;
    void* target;

    CallbackBase& AsCallback() const { return *static_cast<CallbackBase*>(target); }
};

Opened Open(lua_State* lua, int index, bool wantsCallback) {
    View* view = ToTagged<View>(lua, index);
    // Stops a script from using a collection's function on a callback or the reverse, since the
    // target is cast according to the kind.
    if (!view || (view->ops->kind == Kind::Callback) != wantsCallback) {
        ThrowExpected(lua, index, wantsCallback ? "callback" : "table");
    }
    if (!view->locate) return {*view->ops, &view->copy};
    // The owner is pushed just long enough for `locate` to read it from the top. The target found
    // is meant for the current operation, not for keeping.
    lua_getiuservalue(lua, index, 1);
    void* target = view->locate(lua, lua_gettop(lua));
    lua_pop(lua, 1);
    return {*view->ops, target};
}

/// Pushes a table that holds what the collection at `index` holds now.
void PushAsTable(lua_State* lua, int index) {
    Reserve(lua, LUA_MINSTACK);
    // A real table is walked itself, whereas a view is copied first, so the walk does not depend
    // on the C++ collection staying unchanged.
    if (lua_istable(lua, index)) return lua_pushvalue(lua, index);
    const Opened view = Open(lua, index, false);
    view.ops.pushCopy(lua, view.target);
}

/// Blames a bad element on the collection that it is in.
template <class Walk>
void WalkTable(lua_State* lua, int index, Walk walk) {
    const int top = lua_gettop(lua);
    try {
        PushAsTable(lua, index);
        walk(top + 1);
    } catch (const BadValue& error) {
        // Inside the walk, the index of a BadValue is that of a temporary slot. Replacing it with
        // the collection's own index lets the message name the right argument; the text is kept.
        throw BadValue(index, error.what());
    }
    lua_settop(lua, top);
}

template <bool kIsCallback, int (*Operation)(lua_State*, const Opened&)>
int Operate(lua_State* lua) {
    // Has no overloads and serves just to put a name in front of error messages.
    static const Member kMember{.fullName = kIsCallback ? "Callback" : "Collection"};
    return Protect(lua, kMember, [&] { return Operation(lua, Open(lua, 1, kIsCallback)); });
}

int GetElement(lua_State* lua, const Opened& view) {
    // A list has no named fields, so a key such as a string reads as nil instead of raising an
    // error.
    if (view.ops.kind == Kind::List && MatchInteger(lua, 2) == Fit::None) return 0;
    view.ops.get(lua, view.target, 2);
    return 1;
}

int SetElement(lua_State* lua, const Opened& view) {
    if (!view.ops.set) throw std::runtime_error("read-only");
    view.ops.set(lua, view.target, 2, 3);
    return 0;
}

int Length(lua_State* lua, const Opened& view) {
    lua_pushinteger(lua, static_cast<lua_Integer>(view.ops.size(view.target)));
    return 1;
}

/// Upvalue 1 counts the steps, and upvalue 2 says how many there can be. Upvalue 3 holds a map's
/// keys as they were when the loop began; what has gone since is passed over.
int NextPair(lua_State* lua, const Opened& view) {
    // The count was fixed when the loop began, so elements added to a list meanwhile are not
    // visited.
    const lua_Integer count = lua_tointeger(lua, lua_upvalueindex(2));
    for (lua_Integer step = lua_tointeger(lua, lua_upvalueindex(1)) + 1; step <= count; ++step) {
        // Clears what an earlier, skipped step has pushed, leaving the view at 1.
        lua_settop(lua, 1);
        lua_pushinteger(lua, step);
        // The step is recorded before anything is read, so the next call goes on after it.
        lua_copy(lua, -1, lua_upvalueindex(1));
        if (view.ops.keys && lua_rawgeti(lua, lua_upvalueindex(3), step) == LUA_TNIL) continue;
        // For a map the key lies on top, and for a list the step itself does, so the top is the
        // key in both cases.
        view.ops.get(lua, view.target, lua_gettop(lua));
        // Returns the key and value on top. If the second of three keys has been removed, step 2
        // finds nil and the same call goes on to step 3.
        if (!lua_isnil(lua, -1)) return 2;
    }
    return 0;
}

int Pairs(lua_State* lua, const Opened& view) {
    lua_pushinteger(lua, 0);
    Length(lua, view);
    view.ops.keys ? view.ops.keys(lua, view.target) : lua_pushnil(lua);
    // Takes the 0, the size and the keys, or nil for a list, as its three upvalues, so each loop
    // has its own progress.
    lua_pushcclosure(lua, Operate<false, NextPair>, 3);
    // The loop hands this view to each step, which therefore opens it again and notices if the
    // owner is gone.
    lua_pushvalue(lua, 1);
    return 2;
}

int AddHandler(lua_State* lua, const Opened& view) {
    // A callback has no element key, hence 0; index 2 is what the script passed to `Add`.
    view.ops.set(lua, view.target, 0, 2);
    return 0;
}

int RemoveHandler(lua_State* lua, const Opened& view) {
    if (!lua_isfunction(lua, 2)) ThrowExpected(lua, 2, "function");
    // The key comes from the function's address, so another closure made from the same code has a
    // different key.
    view.AsCallback().RemoveByKey({}, CallbackBase::Key::Of(lua_topointer(lua, 2)));
    return 0;
}

int ClearHandlers(lua_State*, const Opened& view) {
    view.AsCallback().Clear();
    return 0;
}

int Fire(lua_State* lua, const Opened& view) {
    // Works on a copy, so handlers can add, remove or clear handlers while the call is under way.
    const CallbackBase callback = view.AsCallback();
    // Removes the callback itself, so the script's arguments start at 1.
    lua_remove(lua, 1);
    // Arguments that were left out must read as nil, not as what converting others has pushed.
    lua_settop(lua, LUA_MINSTACK);
    // The padding may have used up the room that Lua grants a C function, so more is requested for
    // the conversions.
    Reserve(lua, LUA_MINSTACK);
    return view.ops.fire(lua, callback);
}

int CollectView(lua_State* lua) {
    // Lua frees the memory without running a destructor, so the handlers held by the copy are let
    // go here. The view itself stays readable, with an empty copy.
    if (View* view = ToTagged<View>(lua, 1)) view->copy.Clear();
    return 0;
}

void PushViewMetatable(lua_State* lua, const char* name, const luaL_Reg* functions) {
    lua_newtable(lua);
    luaL_setfuncs(lua, functions, 0);
    // `__metatable` hides the real metatable from scripts, and `__name` gives the type name used
    // in Lua's messages.
    for (const char* field : {"__name", "__metatable"}) {
        lua_pushstring(lua, name);
        lua_setfield(lua, -2, field);
    }
}

}  // namespace

void OpenViews(lua_State* lua) {
    constexpr luaL_Reg kCollection[] = {{"__index", Operate<false, GetElement>},
                                        {"__newindex", Operate<false, SetElement>},
                                        {"__len", Operate<false, Length>},
                                        {"__pairs", Operate<false, Pairs>},
                                        {}};
    // Only callback views need `__gc`, because collection views leave `copy` empty.
    constexpr luaL_Reg kCallback[] = {{"__call", Operate<true, Fire>}, {"__gc", CollectView}, {}};
    constexpr luaL_Reg kCallbackMethods[] = {{"Add", Operate<true, AddHandler>},
                                             {"Remove", Operate<true, RemoveHandler>},
                                             {"Clear", Operate<true, ClearHandlers>},
                                             {}};
    PushViewMetatable(lua, "Collection", kCollection);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &kCollectionMetatable);
    PushViewMetatable(lua, "Callback", kCallback);
    lua_newtable(lua);
    luaL_setfuncs(lua, kCallbackMethods, 0);
    lua_setfield(lua, -2, "__index");
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &kCallbackMetatable);
}

void PushView(lua_State* lua, const ViewOps& ops, Locate locate) {
    locate(lua, 1);  // A destroyed owner is an error here, where the member can be named.
    PushNewView(lua, ops, locate);
    // Expects the owner at index 1. As the user value, it stays alive for as long as the view
    // does.
    lua_pushvalue(lua, 1);
    lua_setiuservalue(lua, -2, 1);
}

void PushCallback(lua_State* lua, const ViewOps& ops, const CallbackBase& callback) {
    // An empty callback becomes nil, so a script can test for it with a plain `if`.
    if (!callback) return lua_pushnil(lua);
    PushNewView(lua, ops, nullptr).copy = callback;
}

Fit MatchCallback(lua_State* lua, int index, const ViewOps& ops) {
    const View* view = ToTagged<View>(lua, index);
    // A view must be of exactly this callback type. Nil, a missing argument and any function fit
    // without a look at their parameters.
    const bool fits = view ? view->ops == &ops : IsNil(lua, index) || lua_isfunction(lua, index);
    return fits ? Fit::Exact : Fit::None;
}

const CallbackBase* ToCallback(lua_State* lua, int index, const ViewOps& ops) {
    const View* view = ToTagged<View>(lua, index);
    return view && view->ops == &ops ? &Open(lua, index, true).AsCallback() : nullptr;
}

Fit MatchCollection(lua_State* lua, int index) {
    const View* view = ToTagged<View>(lua, index);
    const bool fits =
        view ? view->ops->kind != Kind::Callback : lua_istable(lua, index) && !ToType(lua, index);
    return fits ? Fit::Exact : Fit::None;
}

void ForEachElement(lua_State* lua, int index, FunctionRef<void(int)> visit) {
    WalkTable(lua, index, [&](int table) {
        // The raw length ignores a `__len` that a script may have set.
        const auto length = static_cast<lua_Integer>(lua_rawlen(lua, table));
        // The limit is 4194304 elements, tested before the loop starts.
        if (length > kMaxListLength) throw BadValue(table, "the list is too long");
        for (lua_Integer position = 1; position <= length; ++position) {
            lua_rawgeti(lua, table, position);
            visit(table + 1);
            // Drops the element and whatever its conversion pushed, so the stack does not grow
            // with the list.
            lua_settop(lua, table);
        }
    });
}

void GetList(lua_State* lua, int index, void* list, const ListOps& ops) {
    std::size_t count = 0;
    // Lua's element 1 goes to index 0, and so on upwards.
    ForEachElement(lua, index, [&](int value) { ops.store(lua, list, count++, value); });
}

void PushList(lua_State* lua, const void* list, const ListOps& ops) {
    PushTable(lua, ops.size(list));
    for (std::size_t i = 0; i < ops.size(list); ++i) {
        ops.push(lua, list, i);
        StoreElement(lua, i + 1);
    }
}

namespace {
/// Counted from 1; anything below 1 is past the end too.
std::size_t PositionAt(lua_State* lua, int key) {
    // The full range is allowed so that no integer is refused here. Key 0 stays 0 and key -1
    // becomes the largest size_t, which callers then find to be outside the list.
    return static_cast<std::size_t>(GetInteger(lua, key, std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::int64_t>::max()));
}
}  // namespace

void PushListElement(lua_State* lua, const void* list, int key, const ListOps& ops) {
    // For key 0 the subtraction wraps round to the largest size_t, so the one comparison below
    // covers both ends and gives nil.
    const std::size_t index = PositionAt(lua, key) - 1;
    if (index >= ops.size(list)) return PushNil(lua);
    ops.push(lua, list, index);
}

void SetListElement(lua_State* lua, void* list, int key, int value, const ListOps& ops) {
    const std::size_t position = PositionAt(lua, key);
    // Assigning nil to the last element removes it: in a list of 3, `list[3] = nil` leaves 2. For
    // any other position nil goes to `store`. The test for 0 keeps key 0 on an empty list from
    // counting as its last element.
    if (ops.popBack && IsNil(lua, value) && position == ops.size(list) && position > 0) {
        return ops.popBack(list);
    }
    ops.store(lua, list, position - 1, value);
}

void ThrowOutsideList() {
    throw std::out_of_range("the position is outside the list");
}

void ForEachPair(lua_State* lua, int index, FunctionRef<void(int, int)> visit) {
    WalkTable(lua, index, [&](int table) {
        // `lua_next` needs the previous key on top, so each round cuts the stack back to it,
        // dropping the value and anything the visitor pushed.
        for (lua_pushnil(lua); lua_next(lua, table); lua_settop(lua, table + 1)) {
            // Reading a number as a text changes it, which `lua_next` must not see.
            lua_pushvalue(lua, table + 1);
            // The slots above the table are the original key, the value and the copied key. The
            // visitor gets the copy and the value.
            visit(table + 3, table + 2);
        }
    });
}

void PushTable(lua_State* lua, std::size_t elementCount) {
    Reserve(lua, LUA_MINSTACK);
    lua_createtable(lua, static_cast<int>(elementCount), 0);
}

// Expects the table right below the value, which it pops.
void StoreElement(lua_State* lua, std::size_t position) {
    lua_rawseti(lua, -2, static_cast<lua_Integer>(position));
}

// Expects table, key and value on the stack, and leaves the table. A nil key would raise an error
// in `lua_rawset`, so such a pair is dropped.
void StorePair(lua_State* lua) {
    // A key can be an object that has been destroyed since.
    lua_isnil(lua, -2) ? lua_pop(lua, 2) : lua_rawset(lua, -3);
}

}  // namespace engine::lua
