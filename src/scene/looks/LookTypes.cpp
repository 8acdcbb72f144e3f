/*
 * Enters the look classes in the type registry under their dotted names, which is how script code
 * refers to them.
 */
#include "scene/looks/LookTypes.h"

#include "engine/script/TypeRegistry.h"
#include "scene/looks/DiffuseData.h"
#include "scene/looks/EtDeadDissolveAgent.h"
#include "scene/looks/EtDiffuseAgent.h"
#include "scene/looks/EtGhostEyeAgent.h"
#include "scene/looks/EtReflectiveAgent.h"

namespace xgame {

void RegisterLookTypes(engine::TypeRegistry& types) {
    using namespace XGame::Scene;
    // Added with Component as its base, unlike the agents below, which are added without one.
    types.Add<DiffuseData, engine::Component>("XGame.Scene.DiffuseData");
    types.Add<EtReflectiveAgent>("XGame.Scene.EtReflectiveAgent");
    types.Add<EtGhostEyeAgent>("XGame.Scene.EtGhostEyeAgent");
    types.Add<EtDeadDissolveAgent>("XGame.Scene.EtDeadDissolveAgent");
    types.Add<EtDiffuseAgent>("XGame.Scene.EtDiffuseAgent");
}

}  // namespace xgame
