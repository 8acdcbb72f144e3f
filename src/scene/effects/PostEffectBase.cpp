/*
 * Makes an effect's material on first request and then keeps it.
 */
#include "scene/effects/PostEffectBase.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void PostEffectBase::Describe(engine::TypeBuilder<PostEffectBase>& type) {
    type.Field<&PostEffectBase::shader>("shader").Property<&PostEffectBase::GetMaterial>(
        "_Material");
}

const engine::Ref<engine::Material>& PostEffectBase::GetMaterial() {
    // A missing or unsupported shader gives null and is tried again on the next call. Once a
    // material exists, changing `shader` does not rebuild it.
    if (!m_Material && shader && shader->IsSupported()) {
        m_Material = engine::MakeAsset<engine::Material>(shader);
    }
    return m_Material;
}

}  // namespace xgame
