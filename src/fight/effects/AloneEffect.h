#pragma once

#include "core/fight/ActionX.h"
#include "fight/effects/EffectQuality.h"

namespace xgame::fight {

/// An effect that tells scripts, two frames after it has been placed, that it is there; the
/// script-object pool recycles it.
class AloneEffect : public EffectQuality {
public:
    using EffectQuality::EffectQuality;

    static void Describe(engine::TypeBuilder<AloneEffect>& type);

    void OnLoadDone(engine::SceneNode& instance) override;
    /// Drops the pending call and `loadFunLua`.
    void Reset() override;

    /// Parked in the script-object pool.
    bool inPool = false;
    /// The engine time at which the pool disposes it.
    float disposeTime = 0;
    /// Called once placed.
    XGame::ActionX<> loadFunLua;
    /// Its id in its holder.
    int id = 0;

private:
    int m_FrameNum = 0;
};

}  // namespace xgame::fight
