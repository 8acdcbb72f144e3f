#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 0.01f;

float ClampScale(float scale) {
    return scale >= kSmallestScale ? std::min(scale, 1.0f) : kSmallestScale;
}

}  // namespace

void QualitySettings::Describe(TypeBuilder<QualitySettings>& type) {
    type.Field<&QualitySettings::antiAliasing>("antiAliasing")
        .Field<&QualitySettings::shadows>("shadows")
        .Field<&QualitySettings::shadowResolution>("shadowResolution")
        .Field<&QualitySettings::lodBias>("lodBias")
        .Field<&QualitySettings::widthScaleFactor>("widthScaleFactor")
        .Field<&QualitySettings::heightScaleFactor>("heightScaleFactor")
        .Function<&QualitySettings::ResizeBuffers>("ResizeBuffers(widthScale, heightScale)");
}

void QualitySettings::ResizeBuffers(float widthScale, float heightScale) {
    widthScaleFactor = ClampScale(widthScale);
    heightScaleFactor = ClampScale(heightScale);
}

}  // namespace engine
