/*
 * Enters the image effects, their enums and a few related components in the type registry under
 * fixed string names. It also describes `BloomParameter`, whose stored fields are listed here.
 * Each entry may name a base type, which ties the effect to `PostEffectBase`, `ImageEffect` or
 * `Component`.
 */
#include "scene/effects/ImageEffectTypes.h"

#include "engine/script/TypeBuilder.h"
#include "engine/script/TypeRegistry.h"
#include "scene/effects/BloomParameter.h"
#include "scene/effects/BloomQuality.h"
#include "scene/effects/BlurOptimized.h"
#include "scene/effects/CCRampReplace.h"
#include "scene/effects/ColorCorrectionLookup.h"
#include "scene/effects/ColorCorrectionRamp.h"
#include "scene/effects/DistortEffect.h"
#include "scene/effects/RadialBlurEffect.h"
#include "scene/effects/RadialBlurEffect2.h"
#include "scene/effects/SimpleBlurEffect.h"

namespace xgame {

// Unlike the effects, this type is registered without a base and is described with a default
// constructor.
void BloomParameter::Describe(engine::TypeBuilder<BloomParameter>& type) {
    type.Constructor<>()
        .StoredField<&BloomParameter::bloomIntensity>("bloomIntensity")
        .StoredField<&BloomParameter::bloomThreshold>("bloomThreshold")
        .StoredField<&BloomParameter::bloomBlurIterations>("bloomBlurIterations")
        .StoredField<&BloomParameter::sepBlurSpread>("sepBlurSpread");
}

void RegisterImageEffectTypes(engine::TypeRegistry& types) {
    using engine::Component;
    using engine::ImageEffect;
    using namespace XImageEffects;
    // The registered name need not follow the C++ namespace: this type lives in `xgame` but is
    // entered under `XGUI.XGUIAvatar`. Renaming a class therefore leaves its registered name as it
    // was.
    types.Add<BloomParameter>("XGUI.XGUIAvatar.BloomParameter");
    // Entered ahead of the three effects below that name it as their base.
    types.Add<PostEffectBase, ImageEffect>("PostEffectBase");
    types.Add<RadialBlurEffect2, PostEffectBase>("RadialBlurEffect2");
    types.Add<SimpleBlurEffect, PostEffectBase>("SimpleBlurEffect");
    types.Add<DistortEffect, PostEffectBase>("DistortEffect");
    types.Add<RadialBlurEffect, ImageEffect>("XImageEffects.RadialBlurEffect");
    types.Add<Bloom, ImageEffect>("XImageEffects.Bloom");
    types.AddEnum<Bloom::Resolution>("XImageEffects.Bloom.Resolution", Bloom::kResolutionNames);
    types.AddEnum<Bloom::BlurType>("XImageEffects.Bloom.BlurType", Bloom::kBlurTypeNames);
    types.Add<ColorCorrectionRamp, ImageEffect>("XImageEffects.ColorCorrectionRamp");
    types.Add<BlurOptimized, ImageEffect>("XImageEffects.BlurOptimized");
    types.AddEnum<BlurOptimized::BlurType>("XImageEffects.BlurOptimized.BlurType",
                                           BlurOptimized::kBlurTypeNames);
    types.Add<ColorCorrectionLookup, ImageEffect>("XImageEffects.ColorCorrectionLookup");
    // This type and the next have `Component` as their base here, not `ImageEffect`.
    types.Add<CCRampReplace, Component>("CCRampReplace");
    types.Add<BloomQuality, Component>("BloomQuality");
}

}  // namespace xgame
