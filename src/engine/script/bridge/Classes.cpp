/*
 * Builds the Lua tables through which scripts reach the registered C++ types. OpenClasses puts a
 * class table for each type into the globals under its dotted name, while PushMetatable makes an
 * instance metatable the first time one is asked for. Both kinds look names up in a members table
 * held as a closure upvalue, and method calls end in Dispatch. The registry keeps the metatable
 * under the address of the TypeInfo and the class table under that of its constructor. Closures
 * hold bare pointers to TypeInfo and Member, so these must stay in place while the Lua state
 * lives.
 */
#include "engine/base/Text.h"
#include "engine/script/TypeRegistry.h"
#include "engine/script/bridge/Bridge.h"

namespace engine::lua {
namespace {

/// Its address is the key under which a class table's metatable holds the type.
const char kTypeKey = 0;

// Nothing is checked here: the running closure must have been made with a light pointer to a T as
// this upvalue, counted from 1.
template <class T>
const T& Upvalue(lua_State* lua, int number) {
    return *static_cast<const T*>(lua_touserdata(lua, lua_upvalueindex(number)));
}

void PushPointer(lua_State* lua, const void* pointer) {
    lua_pushlightuserdata(lua, const_cast<void*>(pointer));
}

void PushClosure(lua_State* lua, lua_CFunction function, const void* upvalue) {
    PushPointer(lua, upvalue);
    lua_pushcclosure(lua, function, 1);
}

int CallMember(lua_State* lua) {
    const auto& member = Upvalue<Member>(lua, 1);
    return Protect(lua, member, [&] { return Dispatch(lua, member); });
}

/// Lua passes the operand of a unary operator twice.
int CallUnary(lua_State* lua) {
    // Dropping the copy leaves a count of 1, so that an overload with self as its one input fits.
    lua_settop(lua, 1);
    return CallMember(lua);
}

/// Values of different types are unequal rather than a mistake.
int CallEquals(lua_State* lua) {
    // ChooseOverload gives null where Dispatch would throw. Returning no result then reads as nil,
    // which the comparison takes as false.
    return ChooseOverload(lua, Upvalue<Member>(lua, 1)) ? CallMember(lua) : 0;
}

int CallConstructor(lua_State* lua) {
    const auto& constructor = Upvalue<Member>(lua, 1);
    if (constructor.overloads.empty()) {
        return luaL_error(lua, "%s cannot be constructed", constructor.fullName.c_str());
    }
    // Lua passes the called class table as the first argument. It must go, or the constructor's
    // own arguments would be counted from 2.
    lua_remove(lua, 1);
    return CallMember(lua);
}

/// The members table, upvalue 1, holds a function for each method and a pointer for each property.
int ReadMember(lua_State* lua) {
    lua_pushvalue(lua, 2);
    // A function is returned as it is, and an unknown name as nil, so reading a missing member is
    // no error, whereas writing one is.
    if (lua_rawget(lua, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA) return 1;
    const auto& member = *static_cast<const Member*>(lua_touserdata(lua, -1));
    return Protect(lua, member, [&] { return member.get(lua); });
}

int WriteMember(lua_State* lua) {
    lua_pushvalue(lua, 2);
    const int kind = lua_rawget(lua, lua_upvalueindex(1));
    // Gives null for a method's function as well as for nil, so `kind` is needed to tell "no such
    // member" from "read-only".
    const auto* member = static_cast<const Member*>(lua_touserdata(lua, -1));
    if (member && member->set) return Protect(lua, *member, [&] { return member->set(lua); });
    const char* format = kind == LUA_TNIL ? "%s.%s: no such member" : "%s.%s: read-only";
    // The key may be of any type, hence the conversion, which leaves its text on the stack for the
    // message to use.
    return luaL_error(lua, format, Upvalue<TypeInfo>(lua, 2).name.c_str(),
                      luaL_tolstring(lua, 2, nullptr));
}

int DescribeInstance(lua_State* lua) {
    std::string text = DescribeValue(lua, 1);
    const Box* box = ToTagged<Box>(lua, 1);
    if (box && box->type->kind == TypeInfo::Kind::Object) {
        const Object* object = static_cast<ObjectBlock*>(box->target)->object;
        // The name can only be asked of a living object; for a destroyed one the text from
        // DescribeValue stands alone.
        if (object) text += " '" + object->GetName() + "'";
    }
    PushText(lua, text);
    return 1;
}

lua_CFunction CallerOf(const Member& member) {
    if (member.name == "__eq") return CallEquals;
    return member.name == "__unm" || member.name == "__len" ? CallUnary : CallMember;
}

/// Stores the wanted members of `type` and of its bases in the table on top of the stack.
template <class Predicate>
void AddMembers(lua_State* lua, const TypeInfo& type, Predicate isWanted) {
    for (const TypeInfo* each : type.lineage) {
        for (const Member& member : each->members) {
            if (!isWanted(member)) continue;
            // The kind of Lua value stored is what ReadMember and WriteMember go by: a light
            // pointer means a property, a function means a method. If a name comes up again, the
            // later one in the lineage replaces the earlier.
            member.IsProperty() ? PushPointer(lua, &member)
                                : PushClosure(lua, CallerOf(member), &member);
            lua_setfield(lua, -2, member.name.c_str());
        }
    }
}

/// Pops a members table and makes the metatable beneath it consult that.
void SetAccessors(lua_State* lua, const TypeInfo& type) {
    // The copy goes into the `__index` closure and the original into the `__newindex` closure, so
    // both share one members table and the metatable is on top again.
    lua_pushvalue(lua, -1);
    lua_pushcclosure(lua, ReadMember, 1);
    lua_setfield(lua, -3, "__index");
    PushPointer(lua, &type);
    lua_pushcclosure(lua, WriteMember, 2);
    lua_setfield(lua, -2, "__newindex");
    PushText(lua, type.name);
    // With this field set, a script's `getmetatable` yields only the name, and its `setmetatable`
    // raises an error.
    lua_setfield(lua, -2, "__metatable");
    PushText(lua, type.name);
    lua_setfield(lua, -2, "__name");
}

/// A class table also offers the methods, so that `Class.Method(object)` works.
void PushClassTable(lua_State* lua, const TypeInfo& type) {
    lua_newtable(lua);
    // Enumerators are plain fields of the class table, so reading one does not go through
    // `__index`.
    for (const auto& [name, value] : type.enumerators) {
        lua_pushinteger(lua, value);
        lua_setfield(lua, -2, name.c_str());
    }
    lua_newtable(lua);
    PushPointer(lua, &type);
    // ToType recognises a class table by this entry.
    lua_rawsetp(lua, -2, &kTypeKey);
    PushClosure(lua, CallConstructor, &type.constructor);
    lua_setfield(lua, -2, "__call");
    lua_newtable(lua);
    AddMembers(lua, type, [](auto& member) { return !member.isStatic && !member.IsProperty(); });
    // Added second, so a static member wins over a method of the same name.
    AddMembers(lua, type, [](auto& member) { return member.isStatic; });
    SetAccessors(lua, type);
    lua_setmetatable(lua, -2);
}

/// Replaces the table on top of the stack by the class or namespace of this name within it.
void EnterScope(lua_State* lua, const std::string& fullName, std::string_view name) {
    PushText(lua, name);
    if (lua_rawget(lua, -2) == LUA_TNIL) {
        lua_pop(lua, 1);
        const TypeInfo* type = FindType(fullName);
        // A type found under another name than its own does not count, and the scope becomes a
        // plain table.
        if (type && type->name == fullName) {
            PushClassTable(lua, *type);
            lua_pushvalue(lua, -1);
            // PushType finds the class table here, whatever scripts do to the globals.
            lua_rawsetp(lua, LUA_REGISTRYINDEX, &type->constructor);
        } else {
            lua_newtable(lua);
        }
        PushText(lua, name);
        lua_pushvalue(lua, -2);
        // The store has to be raw: if the outer scope is a class table, an ordinary assignment
        // would end in WriteMember and fail with "no such member".
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

}  // namespace

void OpenClasses(lua_State* lua) {
    for (const TypeInfo* type : TypeRegistry::Get().All()) {
        lua_pushglobaltable(lua);
        std::string fullName;
        // For a type called "A.B" this enters "A" and then "A.B". If "A" is a type too, its class
        // table is made on the way, so the order in which types come does not matter.
        for (const auto& name : Split(type->name, '.')) {
            fullName.append(fullName.empty() ? "" : ".").append(name);
            EnterScope(lua, fullName, name);
        }
        lua_pop(lua, 1);
    }
}

void PushMetatable(lua_State* lua, const TypeInfo& type) {
    if (lua_rawgetp(lua, LUA_REGISTRYINDEX, &type) != LUA_TNIL) return;
    lua_pop(lua, 1);
    Reserve(lua, LUA_MINSTACK);
    lua_newtable(lua);
    // Lua marks a value for finalisation only if `__gc` is there when the metatable is set, so it
    // is added while the metatable is being built.
    if (type.kind != TypeInfo::Kind::Value || type.destroyValue) {
        lua_pushcfunction(lua, CollectBox);
        lua_setfield(lua, -2, "__gc");
    }
    lua_pushcfunction(lua, DescribeInstance);
    lua_setfield(lua, -2, "__tostring");
    // Lua looks for metamethods in the metatable itself, not through `__index`. Coming after the
    // default, a type's own `__tostring` replaces DescribeInstance.
    AddMembers(lua, type, [](auto& member) { return member.name.starts_with("__"); });
    lua_newtable(lua);
    AddMembers(lua, type, [](auto& member) { return !member.isStatic; });
    SetAccessors(lua, type);
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &type);
}

// Gives null for anything but a class table, including a table with some other metatable, and
// leaves the stack as it was.
const TypeInfo* ToType(lua_State* lua, int index) {
    if (!lua_istable(lua, index) || !lua_getmetatable(lua, index)) return nullptr;
    lua_rawgetp(lua, -1, &kTypeKey);
    const auto* type = static_cast<const TypeInfo*>(lua_touserdata(lua, -1));
    lua_pop(lua, 2);
    return type;
}

// Pushes nil if OpenClasses has made no class table for the type.
void PushType(lua_State* lua, const TypeInfo& type) {
    lua_rawgetp(lua, LUA_REGISTRYINDEX, &type.constructor);
}

}  // namespace engine::lua
