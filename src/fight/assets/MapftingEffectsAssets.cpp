/*
 * Plays the effects of the fight scene and moves them until they expire or arrive. Each request
 * fills an EffectNode, which Play files under a fresh key and gives an instance from the effect
 * pool or from a load; Place then puts that instance into the scene. A frame handler, added by
 * Play and removed by Step once the table is empty, deletes what is over and then updates links,
 * lines and Bezier moves by type. DeleteEffect and DeleteAll can end an effect early, and Dispose
 * hands its instance back to the pool.
 */
#include "fight/assets/MapftingEffectsAssets.h"

#include "assets/AssetManager.h"
#include "assets/pools/GopManager.h"
#include "core/fight/BezierUtil.h"
#include "core/fight/FightCallUtil.h"
#include "core/fight/FtTime.h"
#include "core/nodes/EngineExtension.h"
#include "core/quality/ETQualityAgent.h"
#include "core/quality/QualityManager.h"
#include "core/quality/XEffectVisible.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/particles/LineRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/WorldMarshal.h"
#include "fight/frame/FightLog.h"
#include "fight/frame/FightRoots.h"

namespace xgame::fight {
namespace {

using AssetManagement::AssetInternalLoader;
using engine::SceneNode;
using engine::Transform;
using engine::Vector3;
using XGame::Fight::Util::FightFrameUtil;
using XGame::Fight::Util::FtTime;
using Effect = MapftingEffectsAssets::EffectNode;

// Marks an effect without a deadline. Step tests for it before comparing times, since -1 would
// otherwise lie in the past at once.
constexpr float kNever = -1;

SceneNodePool* EffectPool() {
    GopManager* pools = GopManager::Instance();
    return pools ? pools->TryGet(GopManager::Effect) : nullptr;
}

float FightNow() {
    return static_cast<float>(FtTime::ClockNow());
}

}  // namespace

void Effect::Describe(engine::TypeBuilder<Effect>& type) {
    type.Field<&Effect::type>("type")
        .Field<&Effect::path>("path")
        .Field<&Effect::key>("key")
        .Field<&Effect::disabieTime>("disabieTime")
        .Field<&Effect::transform>("transform")
        .Field<&Effect::startTime>("startTime")
        .Field<&Effect::load>("load")
        .Field<&Effect::originalL>("originalL")
        .Field<&Effect::start>("start")
        .Field<&Effect::end>("end")
        .Field<&Effect::lineRender>("lineRender")
        .Field<&Effect::isDone>("isDone")
        .Field<&Effect::corners>("corners")
        .Field<&Effect::totalTime>("totalTime")
        .Field<&Effect::arriveFun>("arriveFun")
        .Field<&Effect::arrive>("arrive");
}

void MapftingEffectsAssets::Describe(engine::TypeBuilder<MapftingEffectsAssets>& type) {
    using M = MapftingEffectsAssets;
    // HandLink and HandLine go by HandEffect_1 and HandEffect_2 in scripts. The lambdas only drop
    // the manager argument, which these static functions do not take.
    type.Method<&M::PlayEffectAt>("PlayEffct(path, position, parent, disabieTime)")
        .Method<&M::PlayLinkEffect>(
            "PlayLinkEffect(path, start, end, linkType, originalL, disabieTime)")
        .Method<&M::PlayBezierMove>("PlayBezierMove(path, corners, totalTime, arriveFun)")
        .Method<&M::GetEffect>("GetEffect(key)")
        .Method<&M::DeleteEffect>("DeleteEffect(key)")
        .Method<&M::DeleteAll>("DeleteAll")
        .Method<[](M&, Effect& node) { HandLink(node); }>("HandEffect_1(node)")
        .Method<[](M&, Effect& node) { HandLine(node); }>("HandEffect_2(node)")
        .Method<[](M&, Effect& node) { HandBezierMove(node); }>("HandBezierMove(node)");
}

const std::shared_ptr<MapftingEffectsAssets>& MapftingEffectsAssets::Instance() {
    auto& made = engine::Immortal<std::shared_ptr<MapftingEffectsAssets>>();
    // Made on the first call; later calls find the pointer set and return the same object.
    if (!made) made.reset(new MapftingEffectsAssets());
    return made;
}

MapftingEffectsAssets::MapftingEffectsAssets() : m_LayerNum(engine::Layers::Find("FightEffect")) {}

std::string MapftingEffectsAssets::PlayEffectAt(const std::string& path, Vector3 position,
                                                Transform* parent, float disabieTime) {
    auto node = std::make_shared<EffectNode>();
    node->path = path;
    return Play(node, parent, position, disabieTime);
}

std::string MapftingEffectsAssets::PlayLinkEffect(const std::string& path,
                                                  const engine::Ref<Transform>& start,
                                                  const engine::Ref<Transform>& end, int linkType,
                                                  float originalL, float disabieTime) {
    auto node = std::make_shared<EffectNode>();
    node->type = linkType;
    node->path = path;
    node->start = start;
    node->end = end;
    node->originalL = originalL;
    return Play(node, nullptr, Vector3::Zero(), disabieTime);
}

std::string MapftingEffectsAssets::PlayBezierMove(const std::string& path, const Corners& corners,
                                                  float totalTime, XGame::ActionX<> arriveFun) {
    auto node = std::make_shared<EffectNode>();
    node->type = EffectNode::kBezierMove;
    node->path = path;
    node->corners = corners;
    node->totalTime = totalTime;
    node->arriveFun = std::move(arriveFun);
    // The move starts at its first corner, or at zero without corners. It gets no deadline,
    // because Step removes it after its arrival.
    const Vector3 first = corners.empty() ? Vector3::Zero() : corners.front();
    return Play(node, nullptr, first, kNever);
}

std::string MapftingEffectsAssets::Play(const Node& node, Transform* parent, Vector3 position,
                                        float disabieTime) {
    // Without a parent of its own the effect goes under the fight's effect parent; with no fight
    // set either, the parent stays null.
    if (!parent && m_Fight) parent = m_Fight->roots->GetEffectParent();
    // The running number keeps keys apart when a path is played repeatedly: two plays of "hit" in
    // a row could give hit_1 and hit_2.
    node->key = node->path + "_" + std::to_string(++m_Id);
    // Turns a duration into a point in fight time: 3 seconds asked for at time 10 gives 13, and
    // the effect goes in the first step whose time is past 13.
    node->disabieTime = disabieTime == kNever ? kNever : FightNow() + disabieTime;
    // Filed before there is an instance, so that DeleteEffect can also cancel an effect that is
    // still loading.
    m_TotalEffects.Set(node->key, node);

    SceneNodePool* pool = EffectPool();
    if (const auto parked = pool ? pool->Get(node->path) : nullptr) {
        Place(*node, *parked, parent, position, true);
    } else {
        node->load = AssetManagement::AssetManager::Instance().LoadBundleAsset(
            node->path, engine::TypeOf<SceneNode>());
        // Only this effect's handler: others may wait on the same load.
        if (node->load) {
            // Held as a reference instead of the raw pointer, because the parent may be destroyed
            // while the load runs.
            const engine::Ref<Transform> under = parent;
            // The handler has only a raw pointer to the node, so Dispose has to take it off the
            // loader before the node is freed.
            node->load->onComplete.Add(
                node, [this, effect = node.get(), under, position](AssetInternalLoader& done) {
                    effect->load = nullptr;
                    // Set even when no instance can be made. The transform then stays null,
                    // GetEffect returns null and Step passes the effect over until it is deleted.
                    effect->isDone = true;
                    const auto instance = done.Instantiate<SceneNode>(under.Get());
                    if (instance) Place(*effect, *instance, under.Get(), position, false);
                });
        }
    }
    // Zero means that no frame handler is registered, so however many effects are playing, they
    // share one.
    if (m_FrameNum == 0) {
        m_FrameNum =
            FightFrameUtil::Instance().AddEvent([this](float, float time) { Step(time); }, true);
    }
    return node->key;
}

// A parked instance takes its quality while still inactive, a loaded one once it is active.
void MapftingEffectsAssets::Place(EffectNode& node, SceneNode& instance, Transform* parent,
                                  Vector3 position, bool isParked) const {
    node.isDone = true;
    Transform& placed = instance.GetTransform();
    node.transform = &placed;
    EngineExtension::SetParentOEx(placed, parent);
    placed.SetLocalPosition(position);
    if (isParked) OnLoadDone(node);
    instance.SetActive(true);
    // With a negative layer number the instance keeps the layers it came with.
    if (m_LayerNum >= 0) EngineExtension::SetLayer(placed, m_LayerNum, true);
    if (!isParked) OnLoadDone(node);
}

void MapftingEffectsAssets::OnLoadDone(EffectNode& node) {
    // The start is taken when the instance is placed, so the time spent loading does not shorten a
    // Bezier move. The deadline in disabieTime, set in Play, does include it.
    node.startTime = static_cast<float>(engine::Time::Now());
    const int level = QualityManager::GetCurrentLevelInt();
    SceneNode& instance = node.transform->GetNode();
    if (auto* visible = instance.GetComponentInChildren<XEffectVisible>()) {
        visible->entityType = 0;
        visible->UpdateQuality(level);
    }
    auto& agent = instance.GetOrAddComponent<XGame::Fight::ETQualityAgent>();
    agent.belongType = 0;
    agent.ShowByQuality(level, false);
}

engine::Transform* MapftingEffectsAssets::GetEffect(const std::string& key) const {
    const Node* found = m_TotalEffects.Find(key);
    // An effect that is still loading reads as null, the same as an unknown key.
    return found && (*found)->isDone ? (*found)->transform.Get() : nullptr;
}

void MapftingEffectsAssets::DeleteEffect(const std::string& key) {
    const Node* found = m_TotalEffects.Find(key);
    if (!found) return;
    // This copy keeps the node alive after the map has dropped it, so that Dispose can still work
    // on it.
    const Node node = *found;
    m_TotalEffects.Remove(key);
    Dispose(*node);
}

void MapftingEffectsAssets::DeleteAll() {
    // The copies keep the nodes alive while the table is cleared, so it is already empty when the
    // instances go back to the pool.
    std::vector<Node> all;
    for (const auto& [key, node] : m_TotalEffects) all.push_back(node);
    m_TotalEffects.Clear();
    for (const Node& node : all) Dispose(*node);
}

void MapftingEffectsAssets::Dispose(EffectNode& node) {
    // Exchanging the fields for null makes a second call harmless to the loader and the instance.
    // Handlers that others added to the same load stay.
    if (const auto load = std::exchange(node.load, nullptr)) load->onComplete.RemoveAll(&node);
    if (const auto placed = std::exchange(node.transform, nullptr)) {
        if (SceneNodePool* pool = EffectPool()) pool->Release(&placed->GetNode(), node.path);
    }
    node.start = nullptr;
    node.end = nullptr;
}

void MapftingEffectsAssets::Step(float time) {
    if (m_TotalEffects.IsEmpty()) {
        // Going back to 0 lets the next Play register the handler again.
        FightFrameUtil::Instance().Remove(std::exchange(m_FrameNum, 0));
        return;
    }
    // The keys are gathered first, because DeleteEffect removes entries from the map that this
    // loop walks.
    m_NeedMove.clear();
    for (const auto& [key, node] : m_TotalEffects) {
        // A move that arrives in one step is deleted at the start of a later one. A deadline equal
        // to the current time has not passed yet.
        if (node->arrive || (node->disabieTime != kNever && node->disabieTime < time))
            m_NeedMove.push_back(key);
    }
    for (const std::string& key : m_NeedMove) DeleteEffect(key);

    for (const auto& [key, node] : m_TotalEffects) {
        // Null while the instance is loading, or when none could be made.
        if (!node->transform) continue;
        try {
            switch (node->type) {
                case EffectNode::kLinkZ:
                case EffectNode::kLinkY: HandLink(*node); break;
                case EffectNode::kLine: HandLine(*node); break;
                case EffectNode::kBezierMove: HandBezierMove(*node); break;
                default: break;
            }
        } catch (const std::exception& error) {
            // The error ends only this effect's update. The others still get theirs, and this one
            // stays in the table and is tried again in the next step.
            LogFightError("scene effect " + key + ": " + error.what());
        }
    }
}

void MapftingEffectsAssets::HandLink(EffectNode& node) {
    if (!node.transform || !node.start || !node.end) return;
    const Vector3 from = node.start->GetPosition();
    const Vector3 to = node.end->GetPosition();
    node.transform->SetPosition(from);
    node.transform->LookAt(to);
    // Stretches the effect to span the gap: with originalL 2 and ends 6 apart the ratio is 3,
    // giving a scale of (1, 3, 1) for kLinkY and (1, 1, 3) otherwise. A length of 0 leaves it
    // unstretched and avoids the division.
    const float ratio = node.originalL == 0 ? 1 : Vector3::Distance(from, to) / node.originalL;
    node.transform->SetLocalScale(node.type == EffectNode::kLinkY ? Vector3(1, ratio, 1)
                                                                  : Vector3(1, 1, ratio));
}

void MapftingEffectsAssets::HandLine(EffectNode& node) {
    if (!node.transform || !node.start || !node.end) return;
    // Searched for or added once and then kept on the node, so later steps only set the two end
    // points.
    if (!node.lineRender) {
        SceneNode& instance = node.transform->GetNode();
        auto* line = instance.GetComponentInChildren<engine::LineRenderer>();
        node.lineRender = line ? line : &instance.AddComponent<engine::LineRenderer>();
    }
    node.lineRender->SetPositions({node.start->GetPosition(), node.end->GetPosition()});
}

void MapftingEffectsAssets::HandBezierMove(EffectNode& node) {
    if (!node.transform || node.arrive) return;
    const float t = static_cast<float>(engine::Time::Now()) - node.startTime;
    if (!node.corners.empty()) {
        using XGame::Fight::Util::BezierUtil;
        node.transform->SetPosition(BezierUtil::Bezier(t, node.totalTime, node.corners));
    }
    // With totalTime 2, t = 2 is still placed by the curve, while t = 2.1 is past the end and
    // snaps to the last corner. Without corners the effect stays in place but still arrives.
    if (t <= node.totalTime) return;
    if (!node.corners.empty()) node.transform->SetPosition(node.corners.back());
    // Set before the callback, so that a call of this function from inside it returns at the top
    // and arrival is reported once.
    node.arrive = true;
    node.arriveFun.Take()();
}

}  // namespace xgame::fight
