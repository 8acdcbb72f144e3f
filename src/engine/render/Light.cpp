/*
 * Keeps the enabled lights in one list, in the order in which they were enabled, and answers every
 * lookup from its front. A light that is disabled and enabled again goes to the back, which can
 * change the sun.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Numbers.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

struct EnabledLights : std::vector<Ref<Light>> {};

}  // namespace

void Light::Describe(TypeBuilder<Light>& type) {
    type.StoredField<&Light::cullingMask>("cullingMask")
        .StoredField<&Light::color>("color")
        .StoredField<&Light::intensity>("intensity")
        .StoredField<&Light::shadows>("shadows")
        .StoredField<&Light::shadowStrength>("shadowStrength")
        .Property<&Light::GetSun>("sun");
}

Ref<Light> Light::GetSun() {
    const auto& lights = Immortal<EnabledLights>();
    return lights.empty() ? nullptr : lights.front();
}

const Light* Light::FindFor(int layer) {
    for (const Ref<Light>& light : Immortal<EnabledLights>()) {
        // Layer 2 tests bit 4: a mask of 5 holds it and lights the layer, a mask of 3 does not.
        if ((light->cullingMask & ShiftLeft(1, layer)) != 0) return light.Get();
    }
    return nullptr;
}

void Light::OnEnable() {
    Immortal<EnabledLights>().emplace_back(this);
}

void Light::OnDisable() {
    std::erase(Immortal<EnabledLights>(), Ref<Light>(this));
}

}  // namespace engine
