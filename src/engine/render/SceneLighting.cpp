/*
 * Copies one scene's fog, ambient colour and lightmaps into the static state of Fog and Lighting,
 * where the component applied last wins.
 */
#include "engine/render/SceneLighting.h"

#include "engine/render/Fog.h"
#include "engine/render/Lighting.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void SceneLighting::Describe(TypeBuilder<SceneLighting>& type) {
    type.StoredField<&SceneLighting::fog>("fog")
        .StoredField<&SceneLighting::fogColor>("fogColor")
        .StoredField<&SceneLighting::fogStartDistance>("fogStartDistance")
        .StoredField<&SceneLighting::fogEndDistance>("fogEndDistance")
        .StoredField<&SceneLighting::ambientColor>("ambientColor")
        .StoredField<&SceneLighting::lightmaps>("lightmaps")
        .Method<&SceneLighting::Apply>("Apply");
}

// A later change to a field such as fogColor reaches the world only when this runs again, by a
// direct call or by enabling the component.
void SceneLighting::Apply() const {
    Fog::s_Enabled = fog;
    Fog::s_Color = fogColor;
    Fog::s_StartDistance = fogStartDistance;
    Fog::s_EndDistance = fogEndDistance;
    Lighting::s_AmbientColor = ambientColor;
    Lighting::SetLightmaps(lightmaps);
}

}  // namespace engine
