#pragma once

#include "engine/math/Color.h"
#include "engine/world/Component.h"

namespace engine {

/// Whether a light casts shadows. Stored only: characters use projected shadows instead.
enum class LightShadows { None, Hard, Soft };

/// A directional light: it shines along its node's +z, with the same strength everywhere.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    /// The first light enabled of those that are, which lights every lit shader; null in the dark.
    static Ref<Light> GetSun();

    Color color = Color::White();
    float intensity = 1;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
