#pragma once

#include "scene/effects/PostEffectBase.h"

namespace xgame {

/// An even blur of the whole picture that scripts switch on and off.
class SimpleBlurEffect : public PostEffectBase {
public:
    static void Describe(engine::TypeBuilder<SimpleBlurEffect>& type);

    void Show() { SetEnabled(true); }
    void Hide() { SetEnabled(false); }

    void Apply(const engine::Ref<engine::RenderTexture>& source,
               const engine::Ref<engine::RenderTexture>& target) override;

    float blurRadius = 1;

protected:
    void OnWake() override;
};

}  // namespace xgame
