/*
 * Draws the picture through a single blur pass with a set radius. The shader is looked up on
 * waking and the material made at the first draw; scripts switch the effect on and off by enabling
 * the component.
 */
#include "scene/effects/SimpleBlurEffect.h"

#include "assets/XShader.h"
#include "engine/render/Graphics.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void SimpleBlurEffect::Describe(engine::TypeBuilder<SimpleBlurEffect>& type) {
    type.StoredField<&SimpleBlurEffect::blurRadius>("BlurRadius")
        .Method<&SimpleBlurEffect::Show>("Show()")
        .Method<&SimpleBlurEffect::Hide>("Hide()");
}

void SimpleBlurEffect::OnWake() {
    shader = XShader::GetShader("Custom/SimpleBlurEffect");
}

void SimpleBlurEffect::Apply(const engine::Ref<engine::RenderTexture>& source,
                             const engine::Ref<engine::RenderTexture>& target) {
    const auto& material = GetMaterial();
    // The picture passes through unblurred while no material can be made.
    if (!material) return engine::Graphics::Blit(source, target);
    material->SetFloat("_BlurRadius", blurRadius);
    engine::Graphics::Blit(source, target, material);
}

}  // namespace xgame
