/*
 * Gives scripts access to the quality values and bounds the two buffer scales when they are set
 * together through `ResizeBuffers`.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 0.01f;

float ClampScale(float scale) {
    // The comparison is written so that NaN fails it and takes the smallest scale, as 0 and
    // negative values do: 1.5 gives 1, 0.5 stays, NaN gives 0.01.
    return scale >= kSmallestScale ? std::min(scale, 1.0f) : kSmallestScale;
}

}  // namespace

void QualitySettings::Describe(TypeBuilder<QualitySettings>& type) {
    type.Field<&QualitySettings::s_AntiAliasing>("antiAliasing")
        .Field<&QualitySettings::s_Shadows>("shadows")
        .Field<&QualitySettings::s_ShadowResolution>("shadowResolution")
        .Field<&QualitySettings::s_LodBias>("lodBias")
        .Field<&QualitySettings::s_WidthScaleFactor>("widthScaleFactor")
        .Field<&QualitySettings::s_HeightScaleFactor>("heightScaleFactor")
        .Function<&QualitySettings::ResizeBuffers>("ResizeBuffers(widthScale, heightScale)");
}

void QualitySettings::ResizeBuffers(float widthScale, float heightScale) {
    s_WidthScaleFactor = ClampScale(widthScale);
    s_HeightScaleFactor = ClampScale(heightScale);
}

}  // namespace engine
