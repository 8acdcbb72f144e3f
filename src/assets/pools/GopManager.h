#pragma once

#include <optional>

#include "assets/pools/SceneNodePool.h"

namespace xgame {

/// The registry of scene-node pools by name. Once it has been destroyed there are no more pools.
class GopManager : public engine::Component {
public:
    using Pools = engine::OrderedMap<std::string, engine::Ref<SceneNodePool>>;

    static constexpr const char* Empty = "Empty";
    static constexpr const char* FightText = "FightText";
    static constexpr const char* Effect = "EffectGmObj";
    static constexpr const char* RoleEffect = "RoleEffectGmObj";
    static constexpr const char* HPBar = "EntityHPPool";
    static constexpr const char* Avatar = "AvatarPartPool";
    static constexpr const char* AvatarEffect = "AvatarEffect";
    static constexpr const char* GUIAvatarScene = "GUIAvatarScene";
    static constexpr const char* GUIAvatarRoot = "GUIAvatarRoot";
    static constexpr const char* SkinPreview = "SkinPreview";
    static constexpr const char* MirrorScence = "MirrorScence";
    static constexpr const char* UIPresetLoader = "PresetLoader";

    static void Describe(engine::TypeBuilder<GopManager>& type);
    /// Null once the registry has been destroyed.
    static GopManager* Instance();

    /// Null, after an error in the log, for an empty name or one that is taken.
    SceneNodePool* Create(const std::string& poolName);
    SceneNodePool* Get(const std::string& poolName) const;
    /// Finds the pool, or creates it.
    SceneNodePool* TryGet(const std::string& poolName);
    /// Empties every pool but those named.
    void ClearAll(const std::optional<std::vector<std::string>>& ignores);

    const Pools& GetAllPool() const { return m_AllPool; }

private:
    void OnDestroy() override;

    static inline bool s_IsOnDestroy = false;

    Pools m_AllPool;
};

}  // namespace xgame
