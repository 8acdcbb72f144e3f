/*
 * Gives the generic object pool its two hooks: one fits a player with an active node when it is
 * handed out, the other silences it and puts its node away.
 */
#include "audio/XAudioPool.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void XAudioPool::Describe(engine::TypeBuilder<XAudioPool>& type) {
    type.Constructor<engine::Transform&>("parking")
        .Method<&XAudioPool::Get>("Get")
        .Method<&XAudioPool::Release>("Release(player)")
        .Property<&XAudioPool::GetCountAll>("countAll")
        .Property<&XAudioPool::GetCountActive>("countActive")
        .Property<&XAudioPool::GetCountInactive>("countInactive");
}

// The second hook captures `this`, so the pool must stay at the address where it was built.
XAudioPool::XAudioPool(engine::Transform& parking)
    : m_Parking(&parking), m_Players(Wake, [this](XAudioObject& player) { Park(player); }) {}

void XAudioPool::Wake(XAudioObject& player) {
    auto node = player.GetSceneNode();
    if (!node) node = engine::SceneNode::Create("XAudioObject");
    node->SetActive(true);
    player.Init(*node);
}

void XAudioPool::Park(XAudioObject& player) const {
    // This runs ahead of the node check, so a player that has lost its node still gives its clip
    // back.
    player.Release();
    const auto node = player.GetSceneNode();
    if (!node) return;
    if (m_Parking) node->GetTransform().SetParent(&*m_Parking);
    node->SetActive(false);
}

}  // namespace xgame
