#pragma once

#include <string_view>

#include "engine/base/Ref.h"

namespace engine {

class SceneNode;
struct TypeInfo;

/// Whether a reference in a template is a path, such as "./Icon" or "/Bg:Image", and not the name
/// of an asset.
inline bool IsNodePath(std::string_view reference) {
    return reference.starts_with('.') || reference.starts_with('/');
}

/// The `type` that the path leads to from `start`. Throws when there is none.
Ref<Object> FollowNodePath(SceneNode& start, std::string_view path, const TypeInfo& type);

}  // namespace engine
