#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/math/Bounds.h"
#include "engine/world/Component.h"

namespace engine {
class Camera;
class Light;
class Material;
class Projector;
class Renderer;
class RenderTexture;
class SceneNode;
class Shader;
}  // namespace engine

namespace xgame {

/// Shadows of characters without shadow maps: an orthographic camera draws the registered casters'
/// silhouettes from the light into a small texture, and a projector throws it onto the receiving
/// ground. The box that both cover is fitted around the casters in every late step. One instance
/// serves the world, one the avatar showcases of the UI; each is switched off while nothing casts.
class XProjShadow : public engine::Component {
public:
    static constexpr int kTextureSize = 512;
    static constexpr int kDesktopTextureSize = 1024;

    static void Describe(engine::TypeBuilder<XProjShadow>& type);

    /// Made with their scene objects on first use.
    static engine::Ref<XProjShadow> GetScene();
    static engine::Ref<XProjShadow> GetGui();

    /// Registers the renderer and puts its object on the cast layer.
    void AddCast(const engine::Ref<engine::Renderer>& renderer);
    /// Registers every skinned renderer among the node's active descendants, the node included.
    void AddCast(const engine::Ref<engine::SceneNode>& node);
    /// Unregisters and puts the object back on the "Entity" layer; the last one switches off.
    void RemoveCast(const engine::Ref<engine::Renderer>& renderer);
    void RemoveCast(const engine::Ref<engine::SceneNode>& node);
    bool Contains(const engine::Ref<engine::Renderer>& renderer) const;
    /// Turns with the light, and takes its shadow strength less 0.4.
    void SetLight(const engine::Ref<engine::Light>& light);
    /// Copies the transform's local rotation. (The name is spelled as scripts know it.)
    void SetDiraction(const engine::Ref<engine::Transform>& transform);
    /// Euler angles in degrees.
    void SetDiraction(engine::Vector3 angles);
    /// How dark the projected shadow is, 0 to 1.
    void SetStrength(float strength);
    /// Switches off and forgets every caster, whose layers stay as they are.
    void Clear();
    /// Fits the box around the casters and places camera and projector; the late step.
    void UpdateShadow();
    /// Places camera and projector for the fitted box.
    void CalcShadowBounds();
    /// Replaces the texture; a side of 0 leaves none.
    void ResizeRT(int width, int height);

    bool IsDestroy() const { return m_IsDestroy; }
    float GetShadowDistance() const { return m_ShadowDistance; }
    void SetShadowDistance(float distance) { m_ShadowDistance = distance; }
    bool IsShadowVisible() const { return m_ShadowVisible; }
    void SetShadowVisible(bool visible);
    const engine::Bounds& GetBounds() const { return m_Bounds; }
    int GetRendererCount() const { return m_RendererCount; }
    const engine::Ref<engine::Camera>& GetCamera() const { return m_Camera; }
    const engine::Ref<engine::Projector>& GetProjector() const { return m_Projector; }
    const engine::Ref<engine::RenderTexture>& GetRenderTexture() const { return m_RenderTexture; }

    /// With a centre, only casters inside the centre's hierarchy cast.
    bool onlyShowMain = false;
    int textureSize = kTextureSize;
    /// The focus: the main character, or the showcased avatar.
    engine::Ref<engine::Transform> centerTransform;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnLateFrame() override;
    void Create();
    void CheckRenderTexture();
    /// Whether the caster casts this frame; one that does not is moved off the cast layer.
    bool Accepts(const engine::Renderer& renderer, engine::SceneNode& node, bool hasCenter);

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Projector> m_Projector;
    engine::Ref<engine::RenderTexture> m_RenderTexture;
    engine::Ref<engine::Shader> m_Shader;
    engine::Ref<engine::Shader> m_ShaderCollect;
    engine::Ref<engine::Material> m_ProjMaterial;
    engine::OrderedMap<engine::Ref<engine::Renderer>, engine::Ref<engine::SceneNode>>
        m_CastRenderers;
    engine::Bounds m_Bounds;
    int m_RendererCount = 0;
    int m_OldTextureSize = 0;
    bool m_IsDestroy = false;
    float m_BoundsOffset = 2.5f;
    float m_ShadowDistance = 20;
    bool m_ShadowVisible = true;
};

}  // namespace xgame
