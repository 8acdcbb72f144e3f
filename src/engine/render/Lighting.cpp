/*
 * Holds the baked lightmaps in a single list that the getter, the setter and the lookup by index
 * share through `Held`.
 */
#include "engine/render/Lighting.h"

#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Lighting::Describe(TypeBuilder<Lighting>& type) {
    type.Field<&Lighting::s_AmbientColor>("ambientColor")
        .Property<&Lighting::GetLightmaps, &Lighting::SetLightmaps>("lightmaps");
}

Lighting::Lightmaps& Lighting::Held() {
    return Immortal<Lightmaps>();
}

Ref<Texture> Lighting::FindLightmap(int index) {
    const Lightmaps& lightmaps = Held();
    // With two lightmaps, 0 and 1 find one, while -1 and 2 give null.
    if (index < 0 || index >= std::ssize(lightmaps)) return nullptr;
    return lightmaps[static_cast<std::size_t>(index)];
}

}  // namespace engine
