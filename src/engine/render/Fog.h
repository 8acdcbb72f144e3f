#pragma once

#include "engine/math/Color.h"
#include "engine/script/Describable.h"

namespace engine {

/// The scene's distance fog, which shaders apply with `Fogged`.
struct Fog {
    static void Describe(TypeBuilder<Fog>& type);

    static inline bool enabled = false;
    static inline Color color = Color::Gray();
    static inline float startDistance = 0;
    static inline float endDistance = 300;
};

}  // namespace engine
