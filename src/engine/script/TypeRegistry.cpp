/*
 * Owns the type descriptions and finds them by full Lua name, short name or C++ class. `NewType`
 * creates an entry, starts it off with what its base has described, and enters it in the indexes
 * that both `FindType` functions read. A base therefore has to be fully described before a derived
 * type is registered.
 */
#include "engine/script/TypeRegistry.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Index {
    // Map nodes do not move as others are added, so the `TypeInfo` pointers kept in lineages and
    // the other indexes stay valid.
    std::map<std::string, TypeInfo, std::less<>> byName;
    // The keys are views into `TypeInfo::name`, which must not change after registration.
    std::map<std::string_view, const TypeInfo*> byShortName;
    // The program is linked statically, so one class has one type_info.
    std::unordered_map<const std::type_info*, const TypeInfo*> byClass;
};

}  // namespace

TypeRegistry& TypeRegistry::Get() {
    return Immortal<TypeRegistry>();
}

bool TypeRegistry::BeginModule(std::string_view name) {
    if (std::ranges::find(m_Modules, name) != m_Modules.end()) return false;
    // Recorded before the folder registers its types, so a repeated call returns false even while
    // that is under way.
    m_Modules.emplace_back(name);
    return true;
}

TypeInfo& TypeRegistry::NewType(std::string_view name, TypeInfo::Kind kind, const TypeInfo* base,
                                const std::type_info* id) {
    Index& index = Immortal<Index>();
    // Checked before anything is inserted, so a refused type leaves the indexes as they were.
    if (index.byName.contains(name) || (id && index.byClass.contains(id))) {
        throw std::logic_error(std::string(name) + " is registered twice");
    }
    TypeInfo& type = index.byName[std::string(name)];
    type.name = name;
    type.kind = kind;
    type.constructor = {.name = type.name, .fullName = type.name, .isStatic = true};
    if (base) {
        type.lineage = base->lineage;
        // These are copies: fields added to the base later would not reach this type. Members and
        // messages are not copied.
        type.stored = base->stored;
        type.afterRead = base->afterRead;
    }
    type.lineage.push_back(&type);

    // `emplace` keeps an existing entry, so after "A.X" and then "B.X", the short name "X" still
    // finds "A.X".
    index.byShortName.emplace(type.ShortName(), &type);
    if (id) index.byClass.emplace(id, &type);
    m_Types.push_back(&type);
    return type;
}

const TypeInfo* FindType(const std::type_info& type) {
    const auto& byClass = Immortal<Index>().byClass;
    const auto found = byClass.find(&type);
    return found != byClass.end() ? found->second : nullptr;
}

const TypeInfo* FindType(std::string_view name) {
    const Index& index = Immortal<Index>();
    if (const auto found = index.byName.find(name); found != index.byName.end()) {
        return &found->second;
    }
    const auto found = index.byShortName.find(name);
    return found != index.byShortName.end() ? found->second : nullptr;
}

}  // namespace engine
