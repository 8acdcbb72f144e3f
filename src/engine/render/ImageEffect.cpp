/*
 * Makes an effect's materials on demand, and disables the effect when a shader is missing or
 * unsupported.
 */
#include "engine/render/ImageEffect.h"

namespace engine {

bool ImageEffect::CheckSupport(const Ref<Shader>& shader) {
    if (shader && shader->IsSupported()) return true;
    SetEnabled(false);
    return false;
}

Ref<Material> ImageEffect::CheckShaderAndCreateMaterial(const Ref<Shader>& shader,
                                                        Ref<Material>& material) {
    if (!CheckSupport(shader)) return nullptr;
    // Kept while the shader stays the same, so repeated calls make nothing new.
    if (!material || material->GetShader() != shader) material = MakeAsset<Material>(shader);
    return material;
}

}  // namespace engine
