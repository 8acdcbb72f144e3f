#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/fight/ActionX.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/base/WalkMap.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"
#include "fight/frame/FightContext.h"

namespace engine {
class LineRenderer;
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame::fight {

/// Plays scene effects for scripts by asset name, and hands back a key for each: at a place,
/// stretched or drawn between two nodes, or flown along a Bezier path. An effect ends after its
/// duration on the fight clock, on arrival, or when deleted, and goes back to the effects' pool.
///
/// While it has effects it steps them through one safe call of the fight's frame list. Scripts
/// called from that step may play and delete effects; an error of one effect's step is logged and
/// the others go on.
class MapftingEffectsAssets : public engine::SharedObject {
public:
    using Corners = std::vector<engine::Vector3>;

    /// One played effect.
    class EffectNode : public engine::SharedObject {
    public:
        static constexpr int kPlaced = 0;
        /// Stretched between the ends along its local z axis.
        static constexpr int kLinkZ = 1;
        /// Stretched along its local y axis.
        static constexpr int kLinkY = 2;
        /// A line from one end to the other.
        static constexpr int kLine = 3;
        static constexpr int kBezierMove = 4;

        static void Describe(engine::TypeBuilder<EffectNode>& type);

        int type = kPlaced;
        std::string path;
        std::string key;
        /// When it expires on the fight clock; -1 never.
        float disabieTime = -1;
        engine::Ref<engine::Transform> transform;
        /// The engine time at which it was placed.
        float startTime = 0;
        std::shared_ptr<AssetManagement::AssetInternalLoader> load;
        /// The length between the ends at which a link has its own scale; 0 keeps that scale.
        float originalL = 0;
        engine::Ref<engine::Transform> start;
        engine::Ref<engine::Transform> end;
        engine::Ref<engine::LineRenderer> lineRender;
        /// Placed, or its load has ended without an instance.
        bool isDone = false;
        Corners corners;
        float totalTime = 0;
        XGame::ActionX<> arriveFun;
        bool arrive = false;
    };
    using Node = std::shared_ptr<EffectNode>;

    static void Describe(engine::TypeBuilder<MapftingEffectsAssets>& type);
    /// Made on first use; it lives as long as the process.
    /// Scripts reach it as `instance`, through the fight's root, which hands it the fight.
    static const std::shared_ptr<MapftingEffectsAssets>& Instance();
    void SetFight(FightContextPtr fight) { m_Fight = std::move(fight); }

    /// At `position` local to `parent`, or to the fight's effect root without one. A duration of
    /// -1 keeps it until it is deleted.
    std::string PlayEffectAt(const std::string& path, engine::Vector3 position,
                             engine::Transform* parent, float disabieTime);
    /// Between two nodes, under the effect root, of type 1, 2 or 3.
    std::string PlayLinkEffect(const std::string& path, const engine::Ref<engine::Transform>& start,
                               const engine::Ref<engine::Transform>& end, int linkType,
                               float originalL, float disabieTime);
    /// Along the corners' Bezier curve in `totalTime` seconds; `arriveFun` is called on arrival,
    /// after which the next step removes it.
    std::string PlayBezierMove(const std::string& path, const Corners& corners, float totalTime,
                               XGame::ActionX<> arriveFun);
    /// Null until it has been placed.
    engine::Transform* GetEffect(const std::string& key) const;
    void DeleteEffect(const std::string& key);
    void DeleteAll();

    /// Lays a link from its start to its end.
    static void HandLink(EffectNode& node);
    /// Draws a line link.
    static void HandLine(EffectNode& node);
    /// Moves a Bezier effect on, and calls its arrival once.
    static void HandBezierMove(EffectNode& node);

private:
    MapftingEffectsAssets();

    std::string Play(const Node& node, engine::Transform* parent, engine::Vector3 position,
                     float disabieTime);
    void Place(EffectNode& node, engine::SceneNode& instance, engine::Transform* parent,
               engine::Vector3 position, bool isParked) const;
    static void OnLoadDone(EffectNode& node);
    void Step(float time);
    static void Dispose(EffectNode& node);

    int m_Id = 0;
    int m_LayerNum;
    FightContextPtr m_Fight;
    engine::WalkMap<std::string, Node> m_TotalEffects;
    int m_FrameNum = 0;
    /// The keys of the effects that end in this step.
    std::vector<std::string> m_NeedMove;
};

}  // namespace xgame::fight
