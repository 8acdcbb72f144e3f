/*
 * Gives access to one shared pool for each kind of effect script object, whichever fight asks for
 * it.
 */
#include "fight/effects/FtEffectScriptPools.h"

#include "engine/base/Immortal.h"

namespace xgame::fight {

ScriptPool<AloneEffect>& FtEffectScriptPools::AlonePool() {
    return engine::Immortal<ScriptPool<AloneEffect>>();
}

ScriptPool<BezierFlyEffect>& FtEffectScriptPools::FlyPool() {
    return engine::Immortal<ScriptPool<BezierFlyEffect>>();
}

}  // namespace xgame::fight
