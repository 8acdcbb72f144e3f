#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/world/Component.h"

namespace engine {
class Material;
}

namespace xgame::XGame::Scene {

/// One scene's back-light look of a body, as content sets it: the body template carries one for
/// each scene, and the look agent applies the one named by the scene.
class DiffuseData : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DiffuseData>& type);

    /// Whether the material has the back-light properties at all.
    static bool HasDiffuse(const engine::Material& material);
    /// Writes colour, offset, exponent and direction into the material's back-light properties.
    void ApplyTo(engine::Material& material) const;
    /// Takes the material's current back-light values.
    void ReadFrom(const engine::Material& material);

    /// The name of the scene that the look belongs to.
    std::string scene = "scene_name";
    engine::Color color = engine::Color::White();
    float exponent = 0;
    float offset = 0;
    engine::Vector4 dirction;
};

}  // namespace xgame::XGame::Scene
