#pragma once

#include "engine/math/Color.h"
#include "engine/script/Describable.h"

namespace engine {

/// The scene's distance fog, which shaders apply with `Fogged`.
struct Fog {
    static void Describe(TypeBuilder<Fog>& type);

    static inline bool s_Enabled = false;
    static inline Color s_Color = Color::Gray();
    static inline float s_StartDistance = 0;
    static inline float s_EndDistance = 300;
};

}  // namespace engine
