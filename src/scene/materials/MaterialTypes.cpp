/*
 * Enters the two material components in the type registry, along with the record and the enum
 * nested in them.
 */
#include "scene/materials/MaterialTypes.h"

#include "engine/script/TypeRegistry.h"
#include "scene/materials/XAvatarPartMaterialQuality.h"
#include "scene/materials/XMaterialComponent.h"

namespace xgame {

void RegisterMaterialTypes(engine::TypeRegistry& types) {
    using Quality = XAvatarPartMaterialQuality;
    types.Add<XMaterialComponent, engine::Component>("XMaterialComponent");
    types.Add<XMaterialComponent::MaterialInfo>("XMaterialComponent.MaterialInfo");
    types.Add<Quality, engine::Component>("XAvatarPartMaterialQuality");
    // The names come from the table next to the enum, so a new value needs an entry there too.
    types.AddEnum<Quality::MaterialQuality>("XAvatarPartMaterialQuality.MaterialQuality",
                                            Quality::kMaterialQualityNames);
}

}  // namespace xgame
