#pragma once

#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// Chooses the scale factor of the root canvas on its node.
class CanvasScaler : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    /// Blends the logarithms of the two ratios, so that twice as wide and half as high even out.
    float GetScaleFor(Vector2 screenSize) const;

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    /// For a constant pixel size.
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    /// 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight = 0;
};

}  // namespace engine
