#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace xgame::fight {

/// The head anchor of each entity by its combined id: where its head bar and floating texts sit.
/// Main thread only.
class EntityHeadBarBones {
public:
    /// Keeps an anchor that the id already has.
    static void AddItem(const std::string& combindId, engine::Transform* bone);
    static void RemoveItem(const std::string& combindId);
    /// Null when the id has no anchor, or its anchor has been destroyed.
    static engine::Transform* GetBone(const std::string& combindId);
};

}  // namespace xgame::fight
