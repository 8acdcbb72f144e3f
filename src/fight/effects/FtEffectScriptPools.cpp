#include "fight/effects/FtEffectScriptPools.h"

#include "engine/base/Immortal.h"

namespace xgame::XGame::Fight {

ScriptPool<AloneEffect>& FtEffectScriptPools::AlonePool() {
    return engine::Immortal<ScriptPool<AloneEffect>>();
}

}  // namespace xgame::XGame::Fight
