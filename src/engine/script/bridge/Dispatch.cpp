/*
 * Chooses which overload of a member a Lua call means, fills in arguments that were left out,
 * calls it, and words the errors when that fails. Dispatch goes by the number of arguments first
 * and weighs their types only if that does not settle it. Stack positions count the object of a
 * non-static member as input 1, and the texts subtract it again. DescribeInputs writes the
 * parameter lists both for error messages and for the type names of callbacks.
 */
#include <limits>

#include "engine/script/ScriptError.h"
#include "engine/script/Signature.h"
#include "engine/script/bridge/Bridge.h"

namespace engine::lua {
namespace {

/// Any overload that takes exactly the arguments given beats one that must have some filled in.
constexpr int kCostOfFillingIn = 1000;
// As the largest int it also serves as the starting value in ChooseOverload, where an unsuitable
// overload can therefore not win.
constexpr int kUnsuitable = std::numeric_limits<int>::max();

// With one input required out of three, counts 1 to 3 are taken; a variadic overload has no upper
// limit.
bool Takes(const Overload& overload, int count) {
    return count >= overload.requiredCount && (count <= overload.inputCount || overload.isVariadic);
}

/// The overload that takes this many arguments, if no other does.
const Overload* OnlyOneTaking(const Member& member, int count) {
    const Overload* found = nullptr;
    for (const Overload& overload : member.overloads) {
        if (!Takes(overload, count)) continue;
        // A second candidate means that the count alone cannot decide.
        if (found) return nullptr;
        found = &overload;
    }
    return found;
}

// Lower is better. Each argument adds the distance of its fit from an exact one, so a call with
// exact fits and the full count costs 0.
int CostOf(lua_State* lua, const Overload& overload, int count) {
    if (!Takes(overload, count)) return kUnsuitable;
    // Given one argument, an overload with one input starts at 0 and one with an optional second
    // input at 1000, so the shorter wins if both fit. Surplus variadic arguments cost the same
    // 1000.
    int cost = count == overload.inputCount ? 0 : kCostOfFillingIn;
    int index = 0;
    for (const Parameter& parameter : overload.parameters) {
        // Output parameters use up no Lua argument, so `index` moves on for inputs alone. Inputs
        // beyond the count are left for FillIn.
        if (!parameter.isInput || ++index > count) continue;
        const Fit fit = parameter.match(lua, index);
        if (fit == Fit::None) return kUnsuitable;
        cost += static_cast<int>(Fit::Exact) - static_cast<int>(fit);
    }
    return cost;
}

void FillIn(lua_State* lua, const Overload& overload, int count) {
    Reserve(lua, overload.inputCount + LUA_MINSTACK);
    // Defaults belong to the last inputs. With 4 inputs, 2 defaults and 1 argument, `firstDefault`
    // is 2: input 1 gets nil, and inputs 2 and 3 get defaults 0 and 1, counting from 0.
    const int firstDefault = overload.inputCount - static_cast<int>(overload.defaults.size());
    // The last input of a variadic overload stands for the open end of the list, so nothing is
    // pushed for it.
    for (int input = count; input < overload.inputCount - overload.isVariadic; ++input) {
        input < firstDefault ? lua_pushnil(lua) : overload.defaults[input - firstDefault].Push(lua);
    }
}

std::string DescribeArguments(lua_State* lua) {
    std::string text;
    for (int index = 1; index <= lua_gettop(lua); ++index) {
        text += (index > 1 ? ", " : "") + DescribeValue(lua, index);
    }
    return "(" + text + ")";
}

std::string ListSignatures(const Member& member) {
    std::string text;
    for (const Overload& overload : member.overloads) {
        text += member.isStatic ? "\n\t" + member.fullName : "\n\tobject:" + member.name;
        text += DescribeInputs(member, overload);
    }
    return text;
}

std::string Explain(const Member& member, const BadValue& error) {
    // The members that name views in error texts, "Callback" and "Collection", have no overloads,
    // so there is neither an argument to number nor a signature to list.
    if (member.overloads.empty()) return error.what();
    // On a method, stack index 2 is reported as argument 1, and index 1 as "self". A static
    // member's index 1 is argument 1.
    const int argument = error.index - (member.isStatic ? 0 : 1);
    const std::string culprit = argument == 0 ? "self" : "argument " + std::to_string(argument);
    return "bad " + culprit + ": " + error.what() + ListSignatures(member);
}

}  // namespace

// Gives null if none fits, which lets CallEquals ask without causing an error.
const Overload* ChooseOverload(lua_State* lua, const Member& member) {
    const Overload* best = nullptr;
    int bestCost = kUnsuitable;
    for (const Overload& overload : member.overloads) {
        const int cost = CostOf(lua, overload, lua_gettop(lua));
        // On equal cost the overload that comes first in the member is kept.
        if (cost >= bestCost) continue;
        best = &overload;
        bestCost = cost;
    }
    return best;
}

int Dispatch(lua_State* lua, const Member& member) {
    // Taken before FillIn pushes anything, since the stack top then no longer tells how many
    // arguments the script gave.
    const int count = lua_gettop(lua);
    // With nothing to choose from by count, types are checked only once, as the arguments are read.
    const Overload* overload = OnlyOneTaking(member, count);
    // Reached if several overloads take this count or none does. In the second case CostOf turns
    // each one down too, and the error follows.
    if (!overload) overload = ChooseOverload(lua, member);
    if (!overload) {
        throw std::runtime_error("no signature takes " + DescribeArguments(lua) +
                                 ListSignatures(member));
    }
    if (count < overload->inputCount) FillIn(lua, *overload, count);
    return overload->call(lua);
}

void PushError(lua_State* lua, const Member& member, const std::exception& error) {
    // Arguments and half-finished conversions may still lie on the stack; clearing it leaves just
    // the message.
    lua_settop(lua, 0);
    // A ScriptError keeps its text as it is, with no position or member name put in front.
    if (dynamic_cast<const ScriptError*>(&error)) return PushText(lua, error.what());
    const auto* badValue = dynamic_cast<const BadValue*>(&error);
    luaL_where(lua, 1);
    PushText(lua, member.fullName + ": " + (badValue ? Explain(member, *badValue) : error.what()));
    lua_concat(lua, 2);
}

std::string DescribeInputs(const Member& member, const Overload& overload) {
    const int selfCount = member.isStatic ? 0 : 1;
    std::string text;
    int input = 0;
    for (const Parameter& parameter : overload.parameters) {
        // The object is counted but not written. For a method's second input, `input` becomes 2
        // and `position` 1.
        if (!parameter.isInput || input++ < selfCount) continue;
        const std::size_t position = input - selfCount;
        if (position > 1) text += ", ";
        if (overload.isVariadic && input == overload.inputCount) return "(" + text + "...: any)";
        // Parameters without a name are written as "arg1", "arg2" and so on, by position.
        const bool isNamed = position <= overload.parameterNames.size();
        text += isNamed ? overload.parameterNames[position - 1] : "arg" + std::to_string(position);
        const bool isOptional = input > overload.requiredCount && !parameter.acceptsNil;
        text += (isOptional ? "?: " : ": ") + parameter.name();
    }
    return "(" + text + ")";
}

}  // namespace engine::lua

engine::LuaFunction engine::detail::FunctionToAppend(lua_State* lua, int index,
                                                     const lua::ViewOps& ops,
                                                     CallbackBase& target) {
    // A callback view hands over its handlers at once, and the empty result tells the caller that
    // there is nothing left to add. As an empty function is refused below, the two cases cannot be
    // confused.
    if (const CallbackBase* other = lua::ToCallback(lua, index, ops)) {
        target.AppendAll(*other);
        return {};
    }
    LuaFunction function = Marshal<LuaFunction>::Get(lua, index);
    if (!function) lua::ThrowExpected(lua, index, "function");
    return function;
}

std::string engine::lua::NullableName(std::string (*name)()) {
    return name() + "?";
}

// The brackets keep a union together: a list of callbacks without parameters or result reads
// "(Callback|fun()|nil)[]".
std::string engine::lua::ListName(std::string (*element)()) {
    return "(" + element() + ")[]";
}

std::string engine::lua::MapName(std::string (*key)(), std::string (*value)()) {
    return "table<" + key() + ", " + value() + ">";
}

std::string engine::detail::CallbackName(std::span<const Parameter> parameters,
                                         std::string (*result)()) {
    // Requiring every parameter keeps the "?" of optional ones out of the text, and a static
    // member has no self to skip. One parameter of type "number" and no result give
    // "Callback|fun(arg1: number)|nil".
    const Overload overload{.parameters = parameters, .requiredCount = int(parameters.size())};
    const std::string inputs = lua::DescribeInputs({.isStatic = true}, overload);
    return "Callback|fun" + inputs + (result ? ": " + result() : "") + "|nil";
}
