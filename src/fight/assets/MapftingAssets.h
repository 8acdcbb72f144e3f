#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/fight/ActionX.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/WalkMap.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"
#include "fight/assets/MapftLoadWait.h"

namespace engine {
class SceneNode;
}

namespace xgame {
class AutoJumpLinks;
}

namespace xgame::fight {

/// The fight scene's assets for scripts, on the fight root: head bars per entity, the templates
/// of floating fight texts, pool warm-up, scene preloads, the mirror scene, the loaded scenes'
/// jump links by their code, and the emptying of the fight's pools.
///
/// Each request takes from a pool first, then from a template the asset cache holds, and only
/// then loads. Loads are shared with every other requester of the asset, so a request adds its own
/// callback to the loader and never touches the others'.
class MapftingAssets : public engine::Component {
public:
    using Names = std::vector<std::string>;
    using MirrorComplete = XGame::ActionX<engine::Ref<engine::SceneNode>>;
    using Points = std::vector<engine::Vector3>;

    static void Describe(engine::TypeBuilder<MapftingAssets>& type);

    /// Set when the component is made; scripts may set it too.
    static inline engine::Ref<MapftingAssets> s_Instance;

    /// Empties the fight's pools, and the role effects' pool too with `cleanRole`, and forgets the
    /// jump links.
    void UnLoadAllPool(bool cleanRole);

    /// Calls `complete` with a head bar from the pool or the cache at once, or else with the
    /// loaded one, or null, in a later frame. While a bar is on its way for the entity, further
    /// requests for it are dropped.
    void GetEntityHPBar(const std::string& entityKey, const std::string& path,
                        XGame::ActionXT complete);
    /// The bar's load goes on, but nobody is called.
    void CancelHPLoad(const std::string& entityKey);
    void PushHP(const std::string& path, const engine::Ref<engine::SceneNode>& bar);

    /// Keeps the template under its object's name followed by ".preset".
    void PreLoadFightText(const std::string& path);
    /// A copy of the kept template; null, and a preload, before it is kept.
    engine::Ref<engine::SceneNode> GetFtTextObj(const std::string& path);
    void DisposeFtText();

    /// Parks one instance of `preName` in the role effects' pool (1), the effects' pool (2) or
    /// the avatar parts' pool (3), unless one is parked there already.
    void PreLoadSceneNode(int stype, const std::string& preName);
    /// Loads every asset and then calls `onCompleteFun`, at once for no names. A name that fails
    /// or that the asset service does not know is logged and counts as done.
    void PreLoadMapAssets(const std::optional<Names>& assets, XGame::ActionX<> onCompleteFun);

    /// Calls `complete` with a parked or cached mirror scene at once, activated, or else with the
    /// loaded one, kept across scene loads. A later request or a push cancels a pending one.
    void GetMirrorScence(const std::string& path, MirrorComplete complete);
    void PushMirrorScence(const std::string& path, const engine::Ref<engine::SceneNode>& scene);

    /// The jump link with that code among the loaded scenes, its path sampled; nil when there is
    /// none. The table of links is gathered on first use and kept until `RelaseJumplinks`.
    engine::Ref<AutoJumpLinks> GetJumpLink(int solekey);
    /// The sampled path of the link; nil without one.
    std::optional<Points> GetJumpPosList(int solekey);
    /// Where the link ends; the zero point without a link or an end.
    engine::Vector3 GetTargetPos(int solekey);
    /// The x of the link's path at `curTime` of `totalTime`; y and z follow. All 0 without a link.
    float BezierTime(int solekey, float curTime, float totalTime, float& y, float& z);
    /// Forgets the table of links, to be gathered again after a scene change.
    void ReleaseJumpLinks();

private:
    using JumpLinks = engine::OrderedMap<int, engine::Ref<AutoJumpLinks>>;

    void OnAttach() override;
    void OnFrame() override;
    void OnDestroy() override;

    void CompleteHeadBars();
    void StoreFightText(AssetManagement::AssetInternalLoader& loader);
    void CancelMirror();
    static JumpLinks CollectJumpLinks();

    /// The keys of the head bars that finish in this frame.
    Names m_TempWait;
    /// The pools that `UnLoadAllPool` empties.
    Names m_UnLoadPools;
    engine::WalkMap<std::string, std::shared_ptr<MapftLoadWait>> m_EntityHPLoad;
    engine::OrderedMap<std::string, engine::Ref<engine::SceneNode>> m_FtTextObj;
    /// Texts whose load this component listens to.
    std::unordered_set<std::string> m_LoadingTexts;
    /// The pending mirror request's number; an older request's load is ignored.
    int m_MirrorRequest = 0;
    std::shared_ptr<AssetManagement::AssetInternalLoader> m_Load1v1Mirror;
    std::optional<JumpLinks> m_TotalJumpLinks;
};

}  // namespace xgame::fight
