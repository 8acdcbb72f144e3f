#pragma once

#include <memory>
#include <string>

#include "fight/assets/LoadWaits.h"
#include "fight/frame/FightContext.h"
#include "fight/frame/MPObject.h"

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame::fight {

/// A script object that owns one effect instance: taken from the effects' pools, or copied from
/// a template the asset cache holds, or else loaded beneath an empty placeholder "effect_empty",
/// which scripts move meanwhile. The instance goes back to its pool when another effect is loaded
/// or the loader is disposed; a disposed loader may load again.
///
/// Nothing is activated here: pooled objects and placeholders stay inactive until scripts show
/// them. While a load is pending the loader polls it through the fight's frame list, which holds
/// it.
class EffectLoader : public MPObject {
public:
    static constexpr const char* kPlaceholder = "effect_empty";

    static void Describe(engine::TypeBuilder<EffectLoader>& type);

    explicit EffectLoader(FightContextPtr fight);
    ~EffectLoader() override;

    /// Places the effect `path` under `parent`; the same path again only moves it there, and
    /// applies its quality again once it is placed.
    void LoadRes(const std::string& path, engine::Transform* parent);

    /// Polls the pending loads, and leaves the frame list when none is left.
    void Update(float deltaTime, float time) override;
    /// Parks it, inactive, under the fight's "DeadEfct" root.
    void Dead() override;
    /// An effect loader never joins the frame list this way.
    void Live(bool /*lanuchUpdate*/) override {}
    /// Gives the objects back and drops the pending loads.
    void Dispose() override;

    /// Takes the instance, which has just been placed.
    virtual void OnLoadDone(engine::SceneNode& instance);
    /// The pool of the effects of that belong type.
    virtual std::string GetPoolName(int bType) const;
    virtual void Reset() {}
    /// Gives the instance back to the pool of that belong type, and the placeholder to its own.
    virtual void RecoverEffectObject(int btype);

    /// Whose effect this is: -1 nobody's in particular, 0 the local player's own, 1 and 2 other
    /// entities' at reduced quality.
    int GetBelongType() const { return m_BelongType; }
    bool IsDone() const { return m_IsDone; }
    const std::string& GetCurPath() const { return m_CurPath; }
    const engine::Ref<engine::SceneNode>& GetEffectSceneNode() const { return m_EffectSceneNode; }

protected:
    FightContextPtr m_Fight;
    int m_BelongType = -1;
    /// The belong type before the last change, whose pool an instance came from.
    int m_OldBelongType = -1;

private:
    engine::Ref<engine::SceneNode> TakeInstance(const std::string& path,
                                                engine::Transform* parent) const;
    void StartLoad(const std::string& path, const engine::Ref<engine::SceneNode>& placeholder);
    void OnLoaded(const std::string& path, const engine::Ref<engine::SceneNode>& placeholder,
                  const std::shared_ptr<AssetManagement::AssetInternalLoader>& loader);

    LoadWaits m_TotalLoader;
    int m_LayerNum;
    std::string m_CurPath;
    bool m_IsDone = false;
    engine::Ref<engine::SceneNode> m_EffectSceneNode;
    bool m_IsDispose = false;
};

}  // namespace xgame::fight
