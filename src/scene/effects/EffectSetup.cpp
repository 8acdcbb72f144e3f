/*
 * Adds bloom, bloom-plus and colour ramp effects to a node and fills in their shaders from the
 * registry by name. Each call returns the component so that the caller can set the rest of its
 * values.
 */
#include "scene/effects/EffectSetup.h"

#include "assets/XShader.h"
#include "engine/render/BloomPlus.h"
#include "engine/world/SceneNode.h"
#include "scene/effects/Bloom.h"
#include "scene/effects/ColorCorrectionRamp.h"

namespace xgame {

XImageEffects::Bloom& EffectSetup::CreateBloom(engine::SceneNode& node) {
    // An effect already on the node is reused, so a second call adds no duplicate; it only assigns
    // the shader again and leaves the other settings alone.
    auto& bloom = node.GetOrAddComponent<XImageEffects::Bloom>();
    bloom.fastBloomShader = XShader::GetShader("X_Shader/P_PosEffect/FastBloom");
    return bloom;
}

engine::BloomPlus& EffectSetup::CreateBloomPlus(engine::SceneNode& node) {
    auto& bloom = node.GetOrAddComponent<engine::BloomPlus>();
    bloom.lensFlareShader = XShader::GetShader("Hidden/LensFlareCreate");
    bloom.screenBlendShader = XShader::GetShader("Hidden/BlendForBloom");
    bloom.blurAndFlaresShader = XShader::GetShader("Hidden/BlurAndFlares");
    bloom.brightPassFilterShader = XShader::GetShader("Hidden/BrightPassFilter2");
    return bloom;
}

XImageEffects::ColorCorrectionRamp& EffectSetup::CreateCorrectionRamp(engine::SceneNode& node) {
    auto& ramp = node.GetOrAddComponent<XImageEffects::ColorCorrectionRamp>();
    ramp.shader = XShader::GetShader("X_Shader/P_PosEffect/ColorCorrectionEffect");
    return ramp;
}

}  // namespace xgame
