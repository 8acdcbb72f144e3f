#pragma once

#include "engine/math/Color.h"
#include "engine/world/Component.h"

namespace engine {

/// Whether a light casts shadows. Stored only: characters use projected shadows instead.
enum class LightShadows { None, Hard, Soft };

/// A directional light: it shines along its node's +z, with the same strength everywhere, on the
/// renderers of the layers in its culling mask.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    /// The first light enabled of those that are; null in the dark.
    static Ref<Light> GetSun();
    /// What lights a renderer on `layer`: the first light enabled of those whose mask holds it.
    static const Light* FindFor(int layer);

    /// Bit n lights layer n.
    int cullingMask = -1;
    Color color = Color::White();
    float intensity = 1;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
