#pragma once

#include "audio/XAudioObject.h"
#include "core/pools/ObjectPool.h"

namespace xgame {

/// Idle sound players, which wait silent and inactive under one node.
class XAudioPool : public engine::SharedObject {
public:
    using Player = std::shared_ptr<XAudioObject>;

    static void Describe(engine::TypeBuilder<XAudioPool>& type);

    explicit XAudioPool(engine::Transform& parking);

    /// An active player that has a node and an audio source.
    Player Get() { return m_Players.Get(); }
    void Release(const Player& player) { m_Players.Release(player); }

    int GetCountAll() const { return m_Players.GetCountAll(); }
    int GetCountActive() const { return m_Players.GetCountActive(); }
    int GetCountInactive() const { return m_Players.GetCountInactive(); }

private:
    static void Wake(XAudioObject& player);
    void Park(XAudioObject& player) const;

    engine::Ref<engine::Transform> m_Parking;
    ObjectPool<XAudioObject> m_Players;
};

}  // namespace xgame
