/*
 * Registers the projected shadow component with the script type registry, with Component as its
 * base.
 */
#include "scene/shadows/ShadowTypes.h"

#include "engine/script/TypeRegistry.h"
#include "scene/shadows/XProjShadow.h"

namespace xgame {

void RegisterShadowTypes(engine::TypeRegistry& types) {
    types.Add<XProjShadow, engine::Component>("XProjShadow");
}

}  // namespace xgame
