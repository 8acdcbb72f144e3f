#pragma once

#include "fight/effects/AloneEffect.h"
#include "fight/effects/BezierFlyEffect.h"
#include "fight/effects/ScriptPool.h"

namespace xgame::fight {

/// The pools of effect script objects, made on first use.
class FtEffectScriptPools {
public:
    /// The single effects that `MoreEffect` hands out.
    static ScriptPool<AloneEffect>& AlonePool();
    /// Idle flying effects.
    static ScriptPool<BezierFlyEffect>& FlyPool();
};

}  // namespace xgame::fight
