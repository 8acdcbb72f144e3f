#pragma once

#include "fight/effects/AloneEffect.h"
#include "fight/effects/ScriptPool.h"

namespace xgame::XGame::Fight {

/// The pools of effect script objects, made on first use.
class FtEffectScriptPools {
public:
    /// The single effects that `MoreEffect` hands out.
    static ScriptPool<AloneEffect>& AlonePool();
};

}  // namespace xgame::XGame::Fight
