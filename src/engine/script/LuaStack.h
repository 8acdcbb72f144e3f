#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/FunctionRef.h"
#include "engine/script/TypeInfo.h"

/// The untyped half of the bridge: what `Marshal` is made of, kept out of line so that Lua's
/// headers stay inside this folder and descriptions compile quickly. Indices are positive.
namespace engine::lua {

/// The value at a stack index does not suit the C++ type asked for.
struct BadValue : std::runtime_error {
    BadValue(int stackIndex, const std::string& text) : runtime_error(text), index(stackIndex) {}
    int index;
};

[[noreturn]] void ThrowExpected(lua_State* lua, int index, std::string_view expected);

/// "number", "XGUI.XButton", "destroyed Engine.SceneNode": for error texts.
std::string DescribeValue(lua_State* lua, int index);

// The names that the reference and error texts give composite types: "T?", "(T)[]", "table<K, V>".
std::string NullableName(std::string (*name)());
std::string ListName(std::string (*element)());
std::string MapName(std::string (*key)(), std::string (*value)());

int Top(lua_State* lua);
bool IsNil(lua_State* lua, int index);
void PushNil(lua_State* lua);

Fit MatchBool(lua_State* lua, int index);
bool GetBool(lua_State* lua, int index);
void PushBool(lua_State* lua, bool value);

Fit MatchInteger(lua_State* lua, int index);
std::int64_t GetInteger(lua_State* lua, int index, std::int64_t min, std::int64_t max);
void PushInteger(lua_State* lua, std::int64_t value);
std::int64_t GetEnum(lua_State* lua, int index, const TypeInfo& type);

Fit MatchNumber(lua_State* lua, int index);
double GetDouble(lua_State* lua, int index);
float GetFloat(lua_State* lua, int index);
void PushNumber(lua_State* lua, double value);

Fit MatchText(lua_State* lua, int index);
/// Valid while the value stays on the stack. A number is turned into its text.
std::string_view GetText(lua_State* lua, int index);
void PushText(lua_State* lua, std::string_view text);

/// For all three kinds of instance: objects, shared objects and values.
Fit MatchInstance(lua_State* lua, int index, const TypeInfo& type);
/// Throws for nil and for a destroyed object.
void* GetInstance(lua_State* lua, int index, const TypeInfo& type);
/// Null for nil; a destroyed object passes.
ObjectBlock* GetObjectBlock(lua_State* lua, int index, const TypeInfo& type);
/// `declared` stands in when the most derived class is not registered.
void PushObject(lua_State* lua, ObjectBlock* block, const TypeInfo& declared);
void PushShared(lua_State* lua, const SharedObject* object, const TypeInfo& declared);
/// Pushes a new value, which `construct` builds in the memory that it is given.
void PushValue(lua_State* lua, const TypeInfo& type, std::size_t size,
               FunctionRef<void(void*)> construct);

/// The type whose class table is at `index`, or null.
const TypeInfo* ToType(lua_State* lua, int index);
void PushType(lua_State* lua, const TypeInfo& type);

/// A table or a live view.
Fit MatchCollection(lua_State* lua, int index);
void ForEachElement(lua_State* lua, int index, FunctionRef<void(int value)> visit);
void ForEachPair(lua_State* lua, int index, FunctionRef<void(int key, int value)> visit);
void PushTable(lua_State* lua, std::size_t elementCount);
/// Pops a value into the table beneath it, at a position counted from 1.
void StoreElement(lua_State* lua, std::size_t position);
/// Pops a key and a value into the table beneath them.
void StorePair(lua_State* lua);

/// What passing a list needs of its type; `GetList` and the rest do the work out of line.
struct ListOps {
    std::size_t (*size)(const void* list);
    /// Puts the value at a stack index in place `index`; one past the end appends, to a list that
    /// can grow.
    void (*store)(lua_State* lua, void* list, std::size_t index, int value);
    /// Drops the last element; null for a list of fixed length.
    void (*popBack)(void* list);
    /// Pushes a copy of element `index`.
    void (*push)(lua_State* lua, const void* list, std::size_t index);
};
void GetList(lua_State* lua, int index, void* list, const ListOps& ops);
void PushList(lua_State* lua, const void* list, const ListOps& ops);
/// Pushes the element at a position counted from 1, or nil past the end.
void PushListElement(lua_State* lua, const void* list, int key, const ListOps& ops);
/// As in a table, nil in the last place shortens the list and the place after it extends it.
void SetListElement(lua_State* lua, void* list, int key, int value, const ListOps& ops);
[[noreturn]] void ThrowOutsideList();

/// How a live view works on its list, map or callback. Keys and values are stack indices.
struct ViewOps {
    enum class Kind { List, Map, Callback };

    Kind kind = Kind::List;
    std::size_t (*size)(const void* target) = nullptr;
    /// Pushes an element, or nil.
    void (*get)(lua_State* lua, const void* target, int key) = nullptr;
    /// Null for a read-only view. A callback appends the value as a handler.
    void (*set)(lua_State* lua, void* target, int key, int value) = nullptr;
    /// Pushes a table of the contents.
    void (*pushCopy)(lua_State* lua, const void* target) = nullptr;
    /// Pushes a table of a map's keys.
    void (*keys)(lua_State* lua, const void* target) = nullptr;
    /// Fires a callback with the arguments on the stack.
    int (*fire)(lua_State* lua, const CallbackBase& target) = nullptr;
};

/// Finds a view's target afresh at each use, in the owner at a stack index.
using Locate = void* (*)(lua_State* lua, int owner);

/// Pushes a live view of something inside the value at index 1.
void PushView(lua_State* lua, const ViewOps& ops, Locate locate);
/// Pushes a view of a copy of `callback`, or nil when it is empty.
void PushCallback(lua_State* lua, const ViewOps& ops, const CallbackBase& callback);
Fit MatchCallback(lua_State* lua, int index, const ViewOps& ops);
/// The callback behind the view at `index` if it has these operations; otherwise null.
const CallbackBase* ToCallback(lua_State* lua, int index, const ViewOps& ops);

}  // namespace engine::lua
