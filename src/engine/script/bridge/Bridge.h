#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <lua.hpp>

#include "engine/script/LuaStack.h"

/// What the bridge's own sources share. Nothing outside this folder includes it.
namespace engine::lua {

/// The head of every userdata that stands for an instance. The tag tells it from foreign userdata,
/// which is much cheaper than looking at its metatable.
struct Box {
    static constexpr std::uint64_t kTag = 0xB0C5'7A66'ED0B'1EC7;

    std::uint64_t tag;
    const TypeInfo* type;
    /// An object's counted block, a shared object, or the value that follows this head.
    void* target;
};

/// Lets values held in C++ learn that their environment has closed.
struct Link : std::enable_shared_from_this<Link> {
    lua_State* main = nullptr;
};

inline Link& LinkOf(lua_State* lua) {
    return **static_cast<Link**>(lua_getextraspace(lua));
}

/// The userdata at `index` if it begins with the tag of a `T`; otherwise null.
template <class T>
T* ToTagged(lua_State* lua, int index) {
    void* memory = lua_touserdata(lua, index);
    return memory && *static_cast<std::uint64_t*>(memory) == T::kTag ? static_cast<T*>(memory)
                                                                     : nullptr;
}

/// Makes room on the stack, or throws.
void Reserve(lua_State* lua, int slots);

void OpenInstances(lua_State* lua);
void OpenViews(lua_State* lua);
/// Makes the global class tables of all registered types.
void OpenClasses(lua_State* lua);

/// Pushes the metatable of a type's instances, which is made on first use.
void PushMetatable(lua_State* lua, const TypeInfo& type);
int CollectBox(lua_State* lua);

/// Pushes the Lua error text for an exception that left `member`.
void PushError(lua_State* lua, const Member& member, const std::exception& error);

/// Turns our exceptions into Lua errors. Lua's own are no `std::exception`, and pass.
template <class Work>
int Protect(lua_State* lua, const Member& member, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        PushError(lua, member, error);
    }
    return lua_error(lua);
}

/// Calls the overload of `member` that suits the arguments on the stack.
int Dispatch(lua_State* lua, const Member& member);
const Overload* ChooseOverload(lua_State* lua, const Member& member);

/// "(times: integer, speed?: number)"; a method's object is left out.
std::string DescribeInputs(const Member& member, const Overload& overload);

}  // namespace engine::lua
