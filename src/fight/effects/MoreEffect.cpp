/*
 * Manages many single effects for scripts, which know them by number only. `LoadRes` takes an
 * effect object from the shared pool, files it under a new id and starts its load; the calls by id
 * look it up and pass the work on. An id that is unknown or already released is no error: setters
 * do nothing and getters give null or zeros. Effects leave by one of two ways: release and reset
 * return the objects to the script pool, while disposal ends them.
 */
#include "fight/effects/MoreEffect.h"

#include "core/nodes/EngineExtension.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "fight/effects/AloneEffect.h"
#include "fight/effects/FtEffectScriptPools.h"

namespace xgame::fight {

void MoreEffect::Describe(engine::TypeBuilder<MoreEffect>& type) {
    using M = MoreEffect;
    type.Method<&M::InitByLua>("InitByLua(belType)")
        .Method<&M::LoadRes>("LoadRes(path, parent)")
        .Method<&M::ReleaseRes>("ReleaseRes(id)")
        .Method<&M::GetTransform>("GetTransform(id)")
        .Method<&M::SetParent>("SetParent(id, parent)")
        .Method<&M::SetActive>("SetActive(id, visible)")
        .Method<&M::GetPosition>("GetPosition(id)")
        .Method<&M::GetRotation>("GetRotation(id)")
        .Method<&M::EulerAnglesY>("EulerAnglesY(id)")
        .Method<&M::GetForward>("GetForward(id)")
        .Method<&M::SetPosition>("SetPosition(id, x, y, z, isLocal)")
        .Method<&M::SetRotation>("SetRotation(id, x, y, z, w, isLocal)")
        .Method<&M::SlerpRotation>("SlerpRotation(id, x, y, z, w, speed)")
        .Method<&M::LookAt>("LookAt(id, x, y, z, isLocal)")
        .Method<&M::LookAtDir>("LookAtDir(id, x, y, z)")
        .Method<&M::LookAtForward>("LookAtForward(id)")
        .Method<&M::SetScale>("SetScale(id, x, y, z)")
        .Method<&M::OffsetPosition>("OffSetPos(id, x, y, z)")
        .Method<&M::Reset>("Reset")
        .Method<&M::Dead>("Dead")
        .Method<&M::Dispose>("Dispose")
        .Field<&M::loadFunLua>("loadFunLua")
        .Field<&M::belongType>("belongType");
}

int MoreEffect::LoadRes(const std::string& path, engine::Transform* parent) {
    const auto effect = FtEffectScriptPools::AlonePool().Pop(m_Fight);
    // Set before the load, because the belong type decides which pool the instance is taken from.
    effect->SetBelongType(belongType);
    // Ids only count up, even across `Reset`, so an old id does not come to mean a newer effect.
    const int id = ++m_Id;
    m_TotalRes.insert_or_assign(id, effect);
    effect->id = id;
    // `loadFunLua` is read when the effect has been placed, so a callback set after `LoadRes` is
    // still used. The effect puts its report off to a later frame, so the caller has the id before
    // the callback names it.
    effect->loadFunLua = XGame::ActionX<>(engine::Share(*this), [this, id] {
        // The copy lives through the call, in which the script may replace the callback or reset
        // this object.
        const XGame::ActionX<int> placed = loadFunLua;
        placed(id);
    });
    effect->LoadRes(path, parent);
    return id;
}

void MoreEffect::ReleaseRes(int id) {
    const auto found = m_TotalRes.find(id);
    if (found == m_TotalRes.end()) return;
    // Copied out first, since erasing the entry destroys the pointer it holds.
    const auto effect = found->second;
    m_TotalRes.erase(found);
    FtEffectScriptPools::AlonePool().Push(effect);
}

// The map keeps ownership, so the pointer is meant for use at once: after a release the object may
// serve someone else.
AloneEffect* MoreEffect::Find(int id) const {
    const auto found = m_TotalRes.find(id);
    return found != m_TotalRes.end() ? found->second.get() : nullptr;
}

// During a load this is the placeholder's transform. It stays the right one afterwards, as the
// instance is put beneath it.
engine::Transform* MoreEffect::GetTransform(int id) const {
    const AloneEffect* effect = Find(id);
    return effect ? effect->transform.Get() : nullptr;
}

void MoreEffect::SetParent(int id, engine::Transform* parent) {
    const AloneEffect* effect = Find(id);
    if (effect && effect->transform) EngineExtension::SetParentOEx(*effect->transform, parent);
}

void MoreEffect::SetActive(int id, bool visible) {
    const AloneEffect* effect = Find(id);
    if (effect && effect->sceneNode) effect->sceneNode->SetActive(visible);
}

float MoreEffect::GetPosition(int id, float& y, float& z) const {
    // Cleared first, so that an unknown id yields zeros in the out parameters too; x is the return
    // value.
    y = z = 0;
    const AloneEffect* effect = Find(id);
    return effect ? effect->GetPosition(y, z) : 0;
}

float MoreEffect::GetRotation(int id, float& y, float& z, float& w) const {
    // For an unknown id all four parts are 0, which is not the identity rotation, whose w is 1.
    y = z = w = 0;
    const AloneEffect* effect = Find(id);
    return effect ? effect->GetRotation(y, z, w) : 0;
}

float MoreEffect::EulerAnglesY(int id) const {
    const AloneEffect* effect = Find(id);
    return effect ? effect->EulerAnglesY() : 0;
}

float MoreEffect::GetForward(int id, float& y, float& z) const {
    y = z = 0;
    const AloneEffect* effect = Find(id);
    return effect ? effect->GetForward(y, z) : 0;
}

void MoreEffect::SetPosition(int id, float x, float y, float z, bool isLocal) {
    // This works before the load has finished: the placeholder takes the position, and the
    // instance arrives beneath it.
    if (AloneEffect* effect = Find(id)) effect->SetPosition(x, y, z, isLocal);
}

void MoreEffect::SetRotation(int id, float x, float y, float z, float w, bool isLocal) {
    if (AloneEffect* effect = Find(id)) effect->SetRotation(x, y, z, w, isLocal);
}

void MoreEffect::SlerpRotation(int id, float x, float y, float z, float w, float speed) {
    if (AloneEffect* effect = Find(id)) effect->SlerpRotation(x, y, z, w, speed);
}

void MoreEffect::LookAt(int id, float x, float y, float z, bool isLocal) {
    if (AloneEffect* effect = Find(id)) effect->LookAt(x, y, z, isLocal);
}

void MoreEffect::LookAtDir(int id, float x, float y, float z) {
    if (AloneEffect* effect = Find(id)) effect->LookAtDir(x, y, z);
}

void MoreEffect::LookAtForward(int id) {
    if (AloneEffect* effect = Find(id)) effect->LookAtForward();
}

void MoreEffect::SetScale(int id, float x, float y, float z) {
    if (AloneEffect* effect = Find(id)) effect->SetScale(x, y, z);
}

void MoreEffect::OffsetPosition(int id, float x, float y, float z) {
    if (AloneEffect* effect = Find(id)) effect->OffsetPosition(x, y, z);
}

// Empties the map before the caller touches an effect, so that a call coming back in here
// meanwhile finds no ids and cannot disturb the caller's loop.
std::vector<std::shared_ptr<AloneEffect>> MoreEffect::TakeAll() {
    std::vector<std::shared_ptr<AloneEffect>> all;
    for (const auto& [id, effect] : m_TotalRes) all.push_back(effect);
    m_TotalRes.clear();
    return all;
}

void MoreEffect::Reset() {
    // Dropped first, so that no effect reports to the old callback while the objects go back.
    loadFunLua = nullptr;
    for (const auto& effect : TakeAll()) FtEffectScriptPools::AlonePool().Push(effect);
}

void MoreEffect::Dead() {
    // The loop runs over a copy, which holds the effects even if the map changes meanwhile. The
    // map itself is kept: the ids stay valid, and the parked effects can be shown again.
    std::vector<std::shared_ptr<AloneEffect>> all;
    for (const auto& [id, effect] : m_TotalRes) all.push_back(effect);
    for (const auto& effect : all) effect->Dead();
}

void MoreEffect::Dispose() {
    loadFunLua = nullptr;
    // Unlike in `Reset`, the objects are not pushed to the script pool; each gives its nodes back
    // itself.
    for (const auto& effect : TakeAll()) effect->Dispose();
}

}  // namespace xgame::fight
