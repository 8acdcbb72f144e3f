#include "engine/render/Fog.h"

#include "engine/script/TypeBuilder.h"

namespace engine {

void Fog::Describe(TypeBuilder<Fog>& type) {
    type.Field<&Fog::enabled>("enabled")
        .Field<&Fog::color>("color")
        .Field<&Fog::startDistance>("startDistance")
        .Field<&Fog::endDistance>("endDistance");
}

}  // namespace engine
