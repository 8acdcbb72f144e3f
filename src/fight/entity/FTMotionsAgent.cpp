/*
 * Makes hit motions by number, keeps them in the order they were first asked for, and steps those
 * that are enabled. Scripts called from a motion may change the list at any time, so the loops
 * here never hold an iterator or a reference into it across a call.
 */
#include "fight/entity/FTMotionsAgent.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"
#include "fight/motions/BeatBackMotion.h"
#include "fight/motions/BeatFlyMotion.h"
#include "fight/motions/BuryDecayMotion.h"
#include "fight/motions/DropMotion.h"
#include "fight/motions/HitFlyMotion.h"
#include "fight/motions/PickUpMotion.h"
#include "fight/motions/RotateFloat.h"

namespace xgame::fight {
namespace {

FTMotionsAgent::Motion MakeMotion(int kind, engine::Transform* transform) {
    switch (kind) {
        case 1: return std::make_shared<BeatBackMotion>(transform);
        case 2: return std::make_shared<BeatFlyMotion>(transform);
        case 3: return std::make_shared<BuryDecayMotion>(transform);
        case 4: return std::make_shared<HitFlyMotion>(transform);
        case 5: return std::make_shared<RotateFloat>(transform);
        case 6: return std::make_shared<DropMotion>(transform);
        case 7: return std::make_shared<PickUpMotion>(transform);
        // An unknown kind gives null rather than an error, and `GetScript` passes that on to its
        // caller.
        default: return nullptr;
    }
}

}  // namespace

void FTMotionsAgent::Describe(engine::TypeBuilder<FTMotionsAgent>& type) {
    type.Field<&FTMotionsAgent::mtransform>("mtransform")
        .Method<&FTMotionsAgent::Update>("Update(time, deltaTime)")
        .Method<&FTMotionsAgent::GetScript>("GetScript(assetType)")
        .Method<&FTMotionsAgent::Reset>("Reset")
        .Method<&FTMotionsAgent::Clean>("Clean");
}

FTMotionsAgent::FTMotionsAgent(engine::Transform* transform) : mtransform(transform) {}

FTMotionsAgent::Motion FTMotionsAgent::GetScript(int assetType) {
    // A linear search is enough: each kind is stored once, so the list holds seven entries at
    // most.
    const auto found = std::ranges::find(m_Scripts, assetType, &std::pair<int, Motion>::first);
    if (found != m_Scripts.end()) return found->second;
    Motion motion = MakeMotion(assetType, mtransform.Get());
    // Null is never stored, which lets `Update` and `Reset` use each entry without a check.
    if (motion) m_Scripts.emplace_back(assetType, motion);
    return motion;
}

void FTMotionsAgent::Update(float time, float deltaTime) {
    // By index over a list that a motion's step may extend or empty; each motion is held through
    // its own step.
    for (std::size_t i = 0; i < m_Scripts.size(); ++i) {
        // The size is read again on each turn, so a motion added during this pass is stepped in
        // the same pass if it is enabled.
        const Motion motion = m_Scripts[i].second;
        if (motion->mEnable) motion->Update(deltaTime, time);
    }
}

// Stops the motions but keeps them, so a later `GetScript` returns the same objects.
void FTMotionsAgent::Reset() {
    for (std::size_t i = 0; i < m_Scripts.size(); ++i) {
        const Motion motion = m_Scripts[i].second;
        motion->Stop();
    }
}

void FTMotionsAgent::Clean() {
    // The list is emptied before any motion is cleaned: a script that asks for a motion meanwhile
    // gets a new one, and this loop runs over its own copy.
    const auto scripts = std::exchange(m_Scripts, {});
    for (const auto& [kind, motion] : scripts) motion->Clean();
}

}  // namespace xgame::fight
