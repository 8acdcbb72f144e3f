#pragma once

#include "engine/render/Camera.h"
#include "engine/render/components/Renderer.h"

namespace engine {

/// How a water surface is drawn, from the cheapest.
enum class WaterMode { Simple, Reflective, Refractive };

/// How sharp the pictures in a water are: Low draws them at half of `textureSize`, Medium at three
/// quarters and High at the whole.
enum class WaterDetail { Low, Medium, High };

/// A flat water surface at its node's height, drawn by the renderer on its node. Before each frame
/// it renders, for the main camera, the chosen layers above its plane, mirrored, into
/// "_ReflectionTex", and (when refractive) those below it into "_RefractionTex", and switches its
/// material's keywords "WATER_REFLECTIVE" and "WATER_REFRACTIVE" to match. The built-in shader
/// "Engine/Water" reads them. Fog falls on the surface unless its fog is off.
class Water : public Component {
public:
    static constexpr int kDefaultTextureSize = 256;

    static void Describe(TypeBuilder<Water>& type);

    WaterMode waterMode = WaterMode::Reflective;
    WaterDetail quality = WaterDetail::High;
    /// Whether the world's fog falls on the surface.
    bool fog = true;
    int reflectLayers = -1;  ///< Bit n mirrors layer n.
    int refractLayers = -1;
    int textureSize = kDefaultTextureSize;  ///< The longer side of the textures.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Prepare();
    /// Draws what lies on the positive side of the world plane `keptSide`.
    void RenderInto(Camera& from, Ref<RenderTexture>& texture, int layers, const Matrix4& view,
                    Vector4 keptSide);
    Camera& Helper();

    Ref<SceneNode> m_HelperNode;
    Ref<RenderTexture> m_Reflection;
    Ref<RenderTexture> m_Refraction;
};

}  // namespace engine
