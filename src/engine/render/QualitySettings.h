#pragma once

#include "engine/script/Describable.h"

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// The renderer's quality switches that scripts save, change and restore around a camera. They are
/// stored only: the world has no real-time shadows, multisampling, level-of-detail groups or
/// scalable buffers (the README lists them).
struct QualitySettings {
    static void Describe(TypeBuilder<QualitySettings>& type);

    /// Clamped to 0.01 to 1, as the size of the buffers that dynamic resolution would scale.
    static void ResizeBuffers(float widthScale, float heightScale);

    static inline int s_AntiAliasing = 0;
    static inline ShadowQuality s_Shadows = ShadowQuality::Disable;
    static inline ShadowResolution s_ShadowResolution = ShadowResolution::Medium;
    static inline float s_LodBias = 1;
    static inline float s_WidthScaleFactor = 1;
    static inline float s_HeightScaleFactor = 1;
};

}  // namespace engine
