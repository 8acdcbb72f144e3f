/*
 * Turns the declarations that the class templates pass in into entries of one `TypeInfo`. Methods,
 * functions and properties go through `FindOrAdd`, which keeps one `Member` for a name and its
 * static flag, while constructors share a single member of their own. An overload's input counts
 * are worked out here from the number of defaults, before the caller appends the default values
 * themselves. Contradictory descriptions throw `std::logic_error`.
 */
#include "engine/script/TypeBuilder.h"

#include <stdexcept>

namespace engine {
namespace {

/// The names in "(a, b)", or in "a, b".
std::vector<std::string> ParameterNames(std::string_view list) {
    std::vector<std::string> names;
    constexpr std::string_view kSeparators = "(, )";
    for (auto start = list.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        // An unclosed list, as in "a, b", makes `stop` npos for the last name: `substr` then runs
        // to the end, and the next search returns npos and ends the loop.
        const auto stop = list.find_first_of(kSeparators, start);
        names.emplace_back(list.substr(start, stop - start));
        start = list.find_first_not_of(kSeparators, stop);
    }
    return names;
}

/// Trailing inputs that have a default, or that take nil, may be left out of a call.
void CountInputs(Overload& overload, int defaultCount) {
    std::vector<const Parameter*> inputs;
    for (const Parameter& parameter : overload.parameters) {
        if (parameter.isInput) inputs.push_back(&parameter);
    }
    overload.inputCount = static_cast<int>(inputs.size());
    overload.isVariadic = !inputs.empty() && inputs.back()->name == Marshal<LuaArguments>::Name;
    // With four inputs, one default and a third input that takes nil, this starts at 3 and the
    // loop lowers it to 2. More defaults than inputs give a negative count, which `AddOverload`
    // rejects.
    int required = overload.inputCount - defaultCount;
    while (required > 0 && inputs[required - 1]->acceptsNil) --required;
    overload.requiredCount = required;
}

}  // namespace

Overload& TypeBuilderBase::AddOverload(Role role, std::string_view declaration, Thunk call,
                                       std::span<const Parameter> parameters,
                                       std::string (*result)(), int defaultCount,
                                       std::string_view source) {
    // "Play(times, speed)" gives the name "Play" and leaves "(times, speed)" for the parameter
    // names. A constructor's declaration is the parameter list alone, so its empty name leaves all
    // of it.
    const std::string_view name =
        role == Role::Constructor ? "" : declaration.substr(0, declaration.find('('));
    Member& member =
        role == Role::Constructor ? m_Type.constructor : FindOrAdd(name, role == Role::Function);
    Overload& overload = member.overloads.emplace_back(Overload{
        .call = call,
        .parameters = parameters,
        .result = result,
        .parameterNames = ParameterNames(declaration.substr(name.size())),
    });
    // Later overloads keep the source of the first.
    if (member.source.empty()) member.source = source;
    CountInputs(overload, defaultCount);
    if (overload.requiredCount < 0) throw std::logic_error(member.fullName + ": too many defaults");
    // The reference points into a vector, so it holds only until the member gets another overload;
    // defaults must be added before that.
    return overload;
}

void TypeBuilderBase::AddProperty(std::string_view name, bool isStatic, const Parameter& value,
                                  Thunk get, Thunk set, std::string_view source) {
    Member& member = FindOrAdd(name, isStatic);
    // `FindOrAdd` already refuses a second property of this name, so this catches a method that
    // was described first.
    if (!member.overloads.empty()) throw std::logic_error(member.fullName + " is described twice");
    member.source = source;
    member.value = &value;
    member.get = get;
    member.set = set;
}

void TypeBuilderBase::AddStored(std::string_view name, void* (*locate)(void*),
                                const StoredType& type) {
    m_Type.stored.push_back({std::string(name), locate, &type});
}

void TypeBuilderBase::AddMessage(std::string_view name,
                                 void (*receive)(Object&, const std::string&)) {
    m_Type.messages.push_back({std::string(name), receive});
}

void TypeBuilderBase::AddDefault(Overload& overload, DefaultValue value) {
    overload.defaults.push_back(std::move(value));
}

Member& TypeBuilderBase::FindOrAdd(std::string_view name, bool isStatic) {
    for (Member& member : m_Type.members) {
        // A static and an instance member may share a name and remain separate entries.
        if (member.name != name || member.isStatic != isStatic) continue;
        if (member.IsProperty()) throw std::logic_error(member.fullName + " is described twice");
        return member;
    }
    return m_Type.members.emplace_back(Member{
        .name = std::string(name),
        .fullName = m_Type.name + "." + std::string(name),
        .isStatic = isStatic,
    });
}

}  // namespace engine
