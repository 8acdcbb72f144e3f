/*
 * Works out how many pixels one canvas unit takes, either as a fixed factor or from the screen's
 * size.
 */
#include "engine/canvas/containers/CanvasScaler.h"

#include <cmath>

#include "engine/script/TypeBuilder.h"

namespace engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    using Self = CanvasScaler;
    type.StoredField<&Self::scaleMode>("scaleMode")
        .StoredField<&Self::scaleFactor>("scaleFactor")
        .StoredField<&Self::referenceResolution>("referenceResolution")
        .StoredField<&Self::matchWidthOrHeight>("matchWidthOrHeight")
        .Method<&Self::GetScaleFor>("GetScaleFor(screenSize)");
}

float CanvasScaler::GetScaleFor(Vector2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // With a reference of 800 by 600, a screen of 1600 by 600 and a match of 0.5, the logarithms 1
    // and 0 blend to 0.5, a scale of about 1.41.
    return std::exp2(Lerp(std::log2(screenSize.x / referenceResolution.x),
                          std::log2(screenSize.y / referenceResolution.y), matchWidthOrHeight));
}

}  // namespace engine
