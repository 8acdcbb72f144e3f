#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/world/Component.h"

namespace engine {

/// A scene's fog, ambient colour and lightmaps, from the "lighting" of its file. Enabling it, as
/// loading its scene does, makes them the world's.
class SceneLighting : public Component {
public:
    static void Describe(TypeBuilder<SceneLighting>& type);

    /// Makes these values the world's now.
    void Apply() const;

    bool fog = false;
    Color fogColor = Color::Gray();
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientColor = Color(0.2f, 0.2f, 0.2f, 1);
    std::vector<Ref<Texture>> lightmaps;

protected:
    void OnEnable() override { Apply(); }
};

}  // namespace engine
