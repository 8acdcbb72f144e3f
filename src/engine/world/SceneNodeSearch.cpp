/*
 * Finds nodes by path or tag and components by type. Node searches go through the loaded scenes
 * and then the kept one, depth first, and a callback decides which node to return. Searches for a
 * single component share one routine that looks at the node itself before its parents or children.
 * Searches for several collect all components first and then filter them by type.
 */
#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

auto Matches(const TypeInfo& type) {
    // The type is captured by reference, so it must outlive the predicate. A type without a
    // `matches` function matches nothing.
    return [&type](Component& component) { return type.matches && type.matches(component); };
}

std::vector<Component*> KeepMatches(std::vector<Component*> components, const TypeInfo& type) {
    std::erase_if(components, [&](Component* component) { return !Matches(type)(*component); });
    return components;
}

}  // namespace

SceneNode* SceneNode::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    // For "Canvas/Title", an active node named "Canvas" is looked for, and "Title" is then
    // resolved below it, active or not. If that fails, the search goes on to further nodes named
    // "Canvas".
    return FindActive([&](SceneNode& node) -> SceneNode* {
        if (node.m_Name != path.substr(0, slash)) return nullptr;
        if (slash == std::string_view::npos) return &node;
        const Transform* found = node.m_Transform->Find(path.substr(slash + 1));
        return found ? &found->GetNode() : nullptr;
    });
}

SceneNode* SceneNode::FindWithTag(std::string_view tag) {
    return FindActive([&](SceneNode& node) { return node.m_Tag == tag ? &node : nullptr; });
}

SceneNode* SceneNode::FindActive(FunctionRef<SceneNode*(SceneNode&)> pick) {
    auto scenes = Scene::GetLoaded();
    // Added at the end, so a match in a loaded scene wins over one in the kept scene.
    scenes.push_back(Share(Scene::GetKept()));
    for (const auto& scene : scenes) {
        for (const auto& root : scene->GetRootNodes()) {
            if (SceneNode* found = root->FindActiveBelow(pick)) return found;
        }
    }
    return nullptr;
}

SceneNode* SceneNode::FindActiveBelow(FunctionRef<SceneNode*(SceneNode&)> pick) {
    // An inactive node hides its whole subtree, whatever the flags of the nodes below.
    if (!m_IsActive) return nullptr;
    if (SceneNode* found = pick(*this)) return found;
    for (const Transform* child : m_Transform->m_Children) {
        if (SceneNode* found = child->GetNode().FindActiveBelow(pick)) return found;
    }
    return nullptr;
}

Component* SceneNode::Search(Reach reach, bool includeInactive, Test test) const {
    // The starting node's own components are tested even if it is inactive; the activity check
    // applies to the other nodes reached from it.
    if (const auto found = m_Components.FindIf([&](Component* each) { return test(*each); })) {
        return *found;
    }
    const auto searchOther = [&](const Transform& other, Reach within) {
        const SceneNode& node = other.GetNode();
        return node.m_IsActive || includeInactive ? node.Search(within, includeInactive, test)
                                                  : nullptr;
    };
    if (reach == Reach::Parents) {
        // An inactive parent is passed over, but the climb continues above it. Among children, an
        // inactive node cuts off everything below it.
        for (const Transform* up = m_Transform->GetParent(); up; up = up->GetParent()) {
            if (Component* found = searchOther(*up, Reach::Self)) return found;
        }
    } else if (reach == Reach::Children) {
        for (const Transform* child : m_Transform->m_Children) {
            if (Component* found = searchOther(*child, Reach::Children)) return found;
        }
    }
    return nullptr;
}

Component* SceneNode::GetComponent(const TypeInfo& type) const {
    return Search(Reach::Self, true, Matches(type));
}

Component* SceneNode::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
    return Search(Reach::Children, includeInactive, Matches(type));
}

Component* SceneNode::GetComponentInParent(const TypeInfo& type, bool includeInactive) const {
    return Search(Reach::Parents, includeInactive, Matches(type));
}

std::vector<Component*> SceneNode::GetComponents(const TypeInfo& type) const {
    return KeepMatches(GetComponents<Component>(), type);
}

std::vector<Component*> SceneNode::GetComponentsInChildren(const TypeInfo& type,
                                                           bool includeInactive) const {
    return KeepMatches(GetComponentsInChildren<Component>(includeInactive), type);
}

}  // namespace engine
