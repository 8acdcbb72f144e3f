#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Transform;
}

namespace xgame::fight {

class FightProgram;

/// The nodes under the fight's root that entities, effects and buffs live and park under, and the
/// fight's driver. Starting the fight or its entities again keeps the roots that are still there
/// and makes only those that were destroyed, so that one driver steps the fight.
class FightRoots {
public:
    /// `root` gives the fight's root node, made again when it was destroyed.
    explicit FightRoots(std::function<engine::Transform&()> root) : m_Root(std::move(root)) {}

    /// "FightProgram" with its driver, "Effects", "DeadEfct", "Buffes" and "DeadBff".
    void MakeFightRoots();
    /// "Entities" and "DeadEty".
    void MakeEntityRoots();

    FightProgram* GetDriver() const;
    /// Scripts may name another driver; the fight then follows that one.
    void SetDriver(FightProgram* driver);
    engine::Transform* GetEntityParent() const;
    engine::Transform* GetEntityDead() const;
    engine::Transform* GetEffectParent() const;
    engine::Transform* GetEffectDead() const;
    engine::Transform* GetBuffDead() const;
    /// "EntityFllows", made when it is missing.
    engine::Transform* GetFollowPartParent();
    /// The live buffs' root, made (as "buffes") when it is missing.
    engine::Transform* GetBuffParent();

private:
    /// The node of that name straight under the root, unless `kept` still holds one.
    void Keep(engine::Ref<engine::Transform>& kept, const std::string& name);

    std::function<engine::Transform&()> m_Root;
    engine::Ref<FightProgram> m_Driver;
    engine::Ref<engine::Transform> m_EntityParent;
    engine::Ref<engine::Transform> m_EntityDead;
    engine::Ref<engine::Transform> m_FollowPartParent;
    engine::Ref<engine::Transform> m_EffectParent;
    engine::Ref<engine::Transform> m_EffectDead;
    engine::Ref<engine::Transform> m_BuffParent;
    engine::Ref<engine::Transform> m_BuffDead;
};

}  // namespace xgame::fight
