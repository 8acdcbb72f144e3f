#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/script/Describable.h"

namespace engine {

class Sprite;

/// The tint of a control in each of its states.
struct StateColors {
    static void Describe(TypeBuilder<StateColors>& type);

    Color normal = Color::White();
    Color highlighted = {0.96f, 0.96f, 0.96f, 1};
    Color pressed = {0.78f, 0.78f, 0.78f, 1};
    Color selected = {0.96f, 0.96f, 0.96f, 1};
    Color disabled = {0.78f, 0.78f, 0.78f, 0.5f};
    /// In unscaled seconds.
    float fadeDuration = 0.1f;
};

/// The sprite of a control in each of its states; null leaves the image's own.
struct StateSprites {
    static void Describe(TypeBuilder<StateSprites>& type);

    Ref<Sprite> highlighted;
    Ref<Sprite> pressed;
    Ref<Sprite> selected;
    Ref<Sprite> disabled;
};

}  // namespace engine
