#pragma once

#include <functional>
#include <memory>

#include "engine/base/Ref.h"

namespace engine {
class Transform;
}

namespace xgame {
class GopManager;
class XAvatar;
}  // namespace xgame

namespace xgame::fight {

class FightRoots;

/// What the fight's entities, agents and effects are handed when they are made, in place of
/// reaching for the fight's root: the roots they live and park under, the scene-object pools, and
/// the local player as scripts name it. The fight's root makes the one that scripts' objects get;
/// a test may make its own.
struct FightContext {
    std::shared_ptr<FightRoots> roots;
    /// The scene-object pools; null while they are being destroyed.
    std::function<GopManager*()> pools;
    /// Where scripts keep the local player's node (the focus of the screen and distance tests)
    /// and its avatar: statics of the process, which outlive every context and every object
    /// handed one. Read through them at each use; a script may change them at any call.
    engine::Ref<engine::Transform>* playerNode = nullptr;
    engine::Ref<XAvatar>* playerAvatar = nullptr;

    engine::Transform* GetPlayerNode() const;
    GopManager* GetPools() const { return pools ? pools() : nullptr; }
};

using FightContextPtr = std::shared_ptr<const FightContext>;

}  // namespace xgame::fight
