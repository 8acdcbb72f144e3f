#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"
#include "engine/world/Transform.h"
#include "fight/frame/FightContext.h"

namespace xgame::fight {

class FightDebugDraw;
class FightProgram;
class FightRoots;
class MapftingEffectsAssets;

/// The fight scene's root "MapFtingPro", kept across scene loads and carrying the fight's assets
/// (`MapftingAssets`), with the roots of entities, effects and buffs beneath it.
///
/// Scripts make the driver and the effect and buff roots with `AwakeFight`, and the entity roots
/// with `AwakeEntity`; calling either again makes only what was destroyed. The roots are a
/// record of their own that the fight's objects are handed in their context; this is the view
/// that scripts see, and the one place that makes that context.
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

    /// What the objects that scripts make in the fight are handed.
    const FightContextPtr& GetContext() const { return m_Context; }
    /// Made on first use; it lives as long as the process.
    ///
    /// Scripts reach it as `MapftingEffectsAssets.instance`, handed this fight.
    static std::shared_ptr<MapftingEffectsAssets> GetSceneEffects();
    /// Added to the fight driver's node on first use; null while there is no driver.
    ///
    /// Scripts reach it as `FightDebugDraw.Instance`, of this fight's driver.
    static FightDebugDraw* GetDebugDraw();
    FightRoots& GetRoots() const { return *m_Roots; }

    /// The fight's driver.
    FightProgram* GetFightProgram() const;
    void SetFightProgram(FightProgram* driver);
    /// "EntityFllows", made again when it is missing.
    engine::Transform* GetEntityFllowPart() const;
    /// The live buffs' root, made again (as "buffes") when it is missing.
    engine::Transform* GetBuffParent() const;
    engine::Transform* GetEntityParent() const;
    engine::Transform* GetEntityDead() const;
    engine::Transform* GetEffectParent() const;
    engine::Transform* GetEffectDead() const;
    engine::Transform* GetBuffDead() const;

private:
    MapFtingPro();

    /// The root, made again if it was destroyed.
    engine::Transform& Root();
    static void KeepEntitiesApart();

    engine::Ref<engine::Transform> m_Root;
    std::shared_ptr<FightRoots> m_Roots;
    FightContextPtr m_Context;
};

}  // namespace xgame::fight
