/*
 * Holds the objects made from one file and tells by their reference counts whether something else
 * still uses them. Parts come in through `Add`; `Seal` then takes a baseline count, against which
 * `IsUsed` compares the current ones. `Find` and `NamesOf` search the parts in the order in which
 * they were added.
 */
#include "engine/content/ImportedFile.h"

#include <algorithm>
#include <utility>

#include "engine/base/Asset.h"
#include "engine/script/TypeInfo.h"
#include "engine/world/SceneNode.h"

namespace engine {

void ImportedFile::Add(const Ref<Object>& object, std::string_view part) {
    m_Parts.push_back({std::string(part), object});
}

void ImportedFile::Seal() {
    for (const Part& part : m_Parts) {
        if (const auto root = part.object.As<SceneNode>()) {
            // Nodes are reached through their transforms, so that each node gets one entry however
            // many components it has.
            for (Component* component : root->GetComponentsInChildren<Component>(true)) {
                m_Counts.push_back({component});
                SceneNode& node = component->GetNode();
                if (component == &node.GetTransform()) m_Counts.push_back({node});
            }
        } else if (part.object) {
            m_Counts.push_back({part.object});
        }
    }
    // A second pass, because each entry of `m_Counts` holds a reference too. An object held only
    // by its part and its entry gets 2 here, so a third reference makes it used.
    for (Count& count : m_Counts) count.atLoad = count.object.GetBlock()->refs;
}

Ref<Object> ImportedFile::Find(std::string_view part, const TypeInfo& type) const {
    if (!type.matches) return nullptr;
    for (const auto& [name, object] : m_Parts) {
        // An empty `part` fits every name, and objects that are gone are passed over.
        if (!object || (!part.empty() && name != part)) continue;
        if (type.matches(*object)) return object;
        if (const auto root = object.As<SceneNode>()) {
            if (const Ref<Object> component = root->GetComponent(type)) return component;
        }
    }
    return nullptr;
}

std::vector<std::string> ImportedFile::NamesOf(const TypeInfo& type) const {
    std::vector<std::string> names;
    for (const auto& [name, object] : m_Parts) {
        if (object && !name.empty() && type.matches && type.matches(*object)) names.push_back(name);
    }
    return names;
}

bool ImportedFile::IsWhole() const {
    return std::ranges::all_of(m_Parts, [](const Part& part) { return !!part.object; });
}

bool ImportedFile::IsUsed() const {
    return std::ranges::any_of(m_Counts, [](const Count& count) {
        return count.object && count.object.GetBlock()->refs > count.atLoad;
    });
}

void ImportedFile::ReleaseAssets() {
    const auto isAsset = [](const auto& held) { return !!held.object.template As<Asset>(); };
    std::erase_if(m_Parts, isAsset);
    // Both lists have to let go, since an entry in either keeps its asset alive.
    std::erase_if(m_Counts, isAsset);
}

void ImportedFile::Destroy() {
    m_Counts.clear();
    // The list is emptied before the first object goes, so a call back into this file during
    // destruction finds no parts.
    for (const Part& part : std::exchange(m_Parts, {})) DestroyNow(part.object);
}

}  // namespace engine
