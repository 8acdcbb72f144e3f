#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"

namespace engine {
class Transform;
}

namespace xgame::fight {
class EtAnimAgent;
class EtAvatarAnimAgent;
}  // namespace xgame::fight

namespace test {

/// What the entity does with its agents, for scripts that play the entity.
struct AgentProbes {
    static void Describe(engine::TypeBuilder<AgentProbes>& type);

    /// The entity's avatar agent, made under its avatar node.
    static std::shared_ptr<xgame::fight::EtAvatarAnimAgent> AvatarAgent(
        const engine::Ref<engine::Transform>& parent, int entityType);
    static std::shared_ptr<xgame::fight::EtAnimAgent> AnimAgent();
    /// One pass of the fight's late frame calls.
    static void LateFrame(float deltaTime, float time);
    /// How many objects of that name the "Empty" pool holds.
    static int Parked(const std::string& name);
};

}  // namespace test
