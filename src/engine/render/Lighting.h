#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/script/Describable.h"

namespace engine {

/// The scene's light apart from its lights: the ambient colour, and the baked lightmaps that
/// renderers pick by index.
struct Lighting {
    static void Describe(TypeBuilder<Lighting>& type);

    using Lightmaps = std::vector<Ref<Texture>>;

    /// Null for an index that the list does not hold.
    static Ref<Texture> FindLightmap(int index);
    static const Lightmaps& GetLightmaps() { return Held(); }
    static void SetLightmaps(const Lightmaps& lightmaps) { Held() = lightmaps; }

    static inline Color s_AmbientColor = Color(0.2f, 0.2f, 0.2f, 1);

private:
    static Lightmaps& Held();
};

}  // namespace engine
