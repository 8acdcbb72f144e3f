/*
 * Finds the node or component that a path in a template names. The part before the last colon is
 * walked node by node, and the part after it picks a component by type and, if given, index. Each
 * step that leads nowhere throws, so the result is not null.
 */
#include "engine/content/NodePath.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/script/TypeInfo.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

SceneNode& FindNode(SceneNode& start, std::string_view path) {
    // "/Bg/Icon" starts at the root and "./Icon" at the node itself. The empty names that slashes
    // leave are skipped below.
    Transform* at = path.starts_with('/') ? &start.GetTransform().GetRoot() : &start.GetTransform();
    for (const std::string& name : Split(path, '/')) {
        if (name.empty() || name == ".") continue;
        at = name == ".." ? at->GetParent() : at->Find(name);
        // Also reached when ".." is used at the root, which has no parent.
        if (!at) throw std::runtime_error(Format("there is no node \"{0}\"", path));
    }
    return at->GetNode();
}

/// `choice` is "Type" or "Type[index]".
Ref<Object> FindComponent(SceneNode& node, std::string_view choice) {
    const std::string_view typeName = choice.substr(0, choice.find('['));
    const TypeInfo* type = FindType(typeName);
    // "Image[2]" splits into "Image" and "2", the third such component; plain "Image" means index
    // 0. An index that is no number ends in the error below.
    const auto index =
        typeName == choice ? 0 : ParseInt<size_t>(Trim(choice.substr(typeName.size()), "[]"));
    if (type && type->matches && index) {
        const auto components = node.GetComponents(*type);
        if (*index < components.size()) return components[*index];
    }
    throw std::runtime_error(Format("the node \"{0}\" has no {1}", node.GetName(), choice));
}

}  // namespace

Ref<Object> FollowNodePath(SceneNode& start, std::string_view path, const TypeInfo& type) {
    const size_t colon = path.rfind(':');
    SceneNode& node = FindNode(start, path.substr(0, colon));
    if (colon != std::string_view::npos) return FindComponent(node, path.substr(colon + 1));
    // Without a colon the wanted type decides: the node itself if it fits, else its first
    // component of that type.
    return type.matches(node) ? Ref<Object>(node) : FindComponent(node, type.name);
}

}  // namespace engine
