#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "core/fight/ActionX.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/base/WalkMap.h"
#include "engine/script/Describable.h"
#include "fight/agents/EntityAgent.h"
#include "fight/assets/LoadWaits.h"
#include "fight/frame/FightContext.h"

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame {
class SceneNodePool;
}

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame::fight {

/// The effects that one entity carries: on a bone, on its root, or left in the world where it
/// stands. Scripts ask for an effect by asset name and get back a key; instances come from the
/// effects' pool, or else are loaded through waits that the entity polls with `Update`, and go
/// back to the pool when removed. Each instance is shown at the quality that the entity's belong
/// type allows.
///
/// A key asked for again while it loads or stands placed is not placed twice, unless the request
/// is repeatable; then each gets a key of its own.
class EtEffectAgent : public engine::SharedObject, public EntityAgent {
public:
    static void Describe(engine::TypeBuilder<EtEffectAgent>& type);

    /// Carries the effects of the entity whose transform this is.
    EtEffectAgent(FightContextPtr fight, engine::Transform& trans);
    ~EtEffectAgent() override;

    /// Places the effect `path` under `boneObje`, or under the entity when it is nil, or with
    /// `worldSpace` at the entity's position under the fight's effects, and returns its key.
    /// `compleFun` is called once it is placed; not for a request of a key that is loading, nor
    /// for an asset that fails or is unknown. A repeatable request (`breapt`) gets its own key.
    std::string LoadEtfRes(const std::string& path, engine::Transform* boneObje,
                           XGame::ActionX<> compleFun, bool worldSpace, bool breapt);
    /// The placed instance; nil while it loads, after its removal, or once it is destroyed.
    engine::Ref<engine::SceneNode> GetEffect(const std::string& key) const;
    /// Forgets the effect, parking its instance or dropping its pending load.
    void RemoveEtfRes(const std::string& etKey);
    /// Restarts the effect by hiding and showing it.
    void RePlay(const std::string& etKey);
    /// Polls the pending loads; the entity calls it every frame.
    void Update();
    /// Forgets every effect, parking the instances and dropping the pending loads.
    void Reset();
    /// Resets and lets go of the entity, after which loads in progress place nothing.
    void Clean();

    void Step(const FrameTime& /*frame*/) override { Update(); }
    void OnEntityReset() override { Reset(); }
    void OnEntityRelease() override { Clean(); }
    /// Scripts read the emptied agent again after a dispose.
    bool OutlivesRelease() const override { return true; }

    /// The layer given to every instance and its descendants.
    int layerNum;
    /// Whose effects these are, for their quality: 0 the local player's, 1 and 2 others'.
    int belongType = 0;

protected:
    /// Shows the instance at the quality that the belong type allows.
    void OnLoadDone(engine::SceneNode& instance) const;

private:
    FightContextPtr m_Fight;
    struct EtEffect;
    struct Request;
    using Wait = LoadWaits::Wait;
    using Effect = std::shared_ptr<EtEffect>;

    engine::Transform* ParentFor(engine::Transform* boneObje, bool worldSpace) const;
    bool ServePlaced(const std::string& key, const XGame::ActionX<>& compleFun);
    void StartLoad(const std::shared_ptr<Request>& request);
    void OnLoaded(const Request& request,
                  const std::shared_ptr<AssetManagement::AssetInternalLoader>& loader);
    void Place(engine::SceneNode& instance, engine::Transform* parent, bool worldSpace) const;
    void Keep(const Effect& effect);
    void Park(const EtEffect& effect) const;

    LoadWaits m_TotalLoader;
    engine::Ref<engine::Transform> m_Mtransform;
    engine::WalkMap<std::string, Effect> m_TotalEffects;
    std::unordered_set<std::string> m_Loading;
    engine::Ref<SceneNodePool> m_EtPools;
    int m_EtCount = 0;
};

}  // namespace xgame::fight
