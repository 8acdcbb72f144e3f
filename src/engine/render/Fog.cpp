/*
 * Registers the four static fog settings with the type builder; they are shared, not kept per
 * object.
 */
#include "engine/render/Fog.h"

#include "engine/script/TypeBuilder.h"

namespace engine {

void Fog::Describe(TypeBuilder<Fog>& type) {
    type.Field<&Fog::s_Enabled>("enabled")
        .Field<&Fog::s_Color>("color")
        .Field<&Fog::s_StartDistance>("startDistance")
        .Field<&Fog::s_EndDistance>("endDistance");
}

}  // namespace engine
