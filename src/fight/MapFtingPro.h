#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"
#include "engine/world/Transform.h"

namespace xgame::XGame::Fight {
class FightProgram;
}

namespace xgame::XGame::Mapfting {

/// The fight scene's root "MapFtingPro", kept across scene loads and carrying the fight's assets
/// (`MapftingAssets`), with the roots of entities,
/// effects and buffs beneath it.
///
/// Scripts make the driver and the effect and buff roots with `AwakeFight`, and the entity roots
/// with `AwakeEntity`. Calling either again makes a further set, which the properties then name.
class MapFtingPro : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<MapFtingPro>& type);
    /// Made with its root on first use.
    static MapFtingPro& Instance();
    /// The same, for scripts to share.
    static std::shared_ptr<MapFtingPro> Shared();

    /// Makes the driver "FightProgram" and the roots "Effects", "DeadEfct", "Buffes" and
    /// "DeadBff", binds the driver to the scripts, and sets how long the fight's pools keep what
    /// is parked in them.
    void AwakeFight();
    /// Makes the roots "Entities" and "DeadEty".
    void AwakeEntity();

    /// "EntityFllows", made again when it is missing.
    engine::Transform* GetEntityFllowPart();
    /// The live buffs' root, made again (as "buffes") when it is missing.
    engine::Transform* GetBuffParent();
    engine::Transform* GetEntityParent() const { return mentityParent.Get(); }
    engine::Transform* GetEntityDead() const { return poolentityParent.Get(); }
    engine::Transform* GetEffectParent() const { return mEffectParent.Get(); }
    engine::Transform* GetEffectDead() const { return mEffectDead.Get(); }
    engine::Transform* GetBuffDead() const { return mBuffDead.Get(); }

    /// The latest driver.
    engine::Ref<Fight::FightProgram> fightProgram;
    engine::Ref<engine::Transform> mtransfrom;
    engine::Ref<engine::Transform> mentityParent;
    engine::Ref<engine::Transform> mentityFlloPartParent;
    engine::Ref<engine::Transform> poolentityParent;
    engine::Ref<engine::Transform> mEffectParent;
    engine::Ref<engine::Transform> mEffectDead;
    engine::Ref<engine::Transform> mBuffParent;
    engine::Ref<engine::Transform> mBuffDead;

private:
    MapFtingPro() = default;

    /// A new node of that name, placed straight under the root.
    engine::Ref<engine::Transform> MakeRoot(const std::string& name);
    /// The root, made again if it was destroyed.
    engine::Transform& Root();
    static void KeepEntitiesApart();
};

}  // namespace xgame::XGame::Mapfting
