/*
 * Converts booleans, integers, enumerators, numbers and text between the Lua stack and C++. The
 * Match functions grade an argument without throwing, so that overloads can be compared. The Get
 * functions throw a BadValue that carries the stack index, from which the message names the
 * argument. ThrowExpected and Reserve are shared with the other kinds of conversion.
 */
#include <cfloat>
#include <cmath>

#include "engine/script/bridge/Bridge.h"

namespace engine::lua {
namespace {

[[noreturn]] void ThrowOutOfRange(lua_State* lua, int index) {
    // Works on a copy because `lua_tostring` turns a number on the stack into a string in place.
    lua_pushvalue(lua, index);
    throw BadValue(index, std::string(lua_tostring(lua, -1)) + " is out of range");
}

}  // namespace

void ThrowExpected(lua_State* lua, int index, std::string_view expected) {
    throw BadValue(index,
                   "expected " + std::string(expected) + ", got " + DescribeValue(lua, index));
}

void Reserve(lua_State* lua, int slots) {
    // `lua_checkstack` reports failure by its result instead of a Lua error, so it can be passed
    // on as a C++ exception.
    if (!lua_checkstack(lua, slots)) throw std::runtime_error("the Lua stack is full");
}

int Top(lua_State* lua) {
    return lua_gettop(lua);
}

bool IsNil(lua_State* lua, int index) {
    // An argument that was left out counts as nil too.
    return lua_isnoneornil(lua, index);
}

void PushNil(lua_State* lua) {
    lua_pushnil(lua);
}

Fit MatchBool(lua_State* lua, int index) {
    return lua_isboolean(lua, index) ? Fit::Exact : Fit::None;
}

bool GetBool(lua_State* lua, int index) {
    // Only real booleans pass; Lua's rule that other values count as true is not applied.
    if (!lua_isboolean(lua, index)) ThrowExpected(lua, index, "boolean");
    return lua_toboolean(lua, index);
}

void PushBool(lua_State* lua, bool value) {
    lua_pushboolean(lua, value);
}

Fit MatchInteger(lua_State* lua, int index) {
    if (lua_isinteger(lua, index)) return Fit::Exact;
    int isWhole = 0;
    // The type is tested first because `lua_tointegerx` would also accept a string such as "3".
    // The number 3.0 is a loose fit and 3.5 is none.
    if (lua_type(lua, index) == LUA_TNUMBER) lua_tointegerx(lua, index, &isWhole);
    return isWhole ? Fit::Loose : Fit::None;
}

std::int64_t GetInteger(lua_State* lua, int index, std::int64_t min, std::int64_t max) {
    if (MatchInteger(lua, index) == Fit::None) ThrowExpected(lua, index, "integer");
    const std::int64_t value = lua_tointeger(lua, index);
    // Both limits are included.
    if (value < min || value > max) ThrowOutOfRange(lua, index);
    return value;
}

void PushInteger(lua_State* lua, std::int64_t value) {
    lua_pushinteger(lua, value);
}

std::int64_t GetEnum(lua_State* lua, int index, const TypeInfo& type) {
    if (MatchInteger(lua, index) == Fit::None) ThrowExpected(lua, index, type.name);
    const std::int64_t value = lua_tointeger(lua, index);
    // A whole number is not enough: the enum type must also allow the value.
    if (!type.Allows(value)) throw BadValue(index, std::to_string(value) + " is no " + type.name);
    return value;
}

Fit MatchNumber(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TNUMBER) return Fit::None;
    // The reverse of MatchInteger. Between an integer and a number overload, 3 picks the integer
    // one and 3.0 the number one.
    return lua_isinteger(lua, index) ? Fit::Loose : Fit::Exact;
}

double GetDouble(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TNUMBER) ThrowExpected(lua, index, "number");
    return lua_tonumber(lua, index);
}

float GetFloat(lua_State* lua, int index) {
    const double value = GetDouble(lua, index);
    // 1e39 is finite but beyond the largest float, so it is refused. Infinity and NaN pass, as a
    // float can hold both.
    if (std::abs(value) > FLT_MAX && !std::isinf(value)) ThrowOutOfRange(lua, index);
    return static_cast<float>(value);
}

void PushNumber(lua_State* lua, double value) {
    lua_pushnumber(lua, value);
}

Fit MatchText(lua_State* lua, int index) {
    const int type = lua_type(lua, index);
    if (type == LUA_TSTRING) return Fit::Exact;
    // A number can be read as text, but the poor fit lets an overload that takes numbers win.
    return type == LUA_TNUMBER ? Fit::Poor : Fit::None;
}

std::string_view GetText(lua_State* lua, int index) {
    std::size_t size = 0;
    // Converts a number in place, so the stack slot changes. The view returned points into Lua's
    // memory and holds only while that string is kept alive, for instance by staying on the stack.
    const char* text = lua_tolstring(lua, index, &size);
    if (!text) ThrowExpected(lua, index, "string");
    return {text, size};
}

void PushText(lua_State* lua, std::string_view text) {
    // The explicit length lets text contain zero bytes and need no terminator.
    lua_pushlstring(lua, text.data(), text.size());
}

}  // namespace engine::lua
