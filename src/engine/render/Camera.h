#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/world/Component.h"

namespace engine {

/// What a camera wipes before it draws. `Color` includes depth.
enum class ClearMode { Color, Depth, Nothing };

/// Draws what lies along its node's +z onto the screen or into a texture.
class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera whose node is tagged "MainCamera".
    static Ref<Camera> GetMain();
    /// The enabled cameras, lowest depth first.
    static std::vector<Ref<Camera>> GetAll();
    static void ListAll(std::vector<Ref<Camera>>& cameras);
    /// After each camera's own `onAfterRender`, with the camera: where what draws into every
    /// camera's picture joins in, with `LineDrawing` for instance.
    static Callback<void(Camera& camera)>& AfterEachRender();

    /// Draws now, even while disabled.
    void Render();

    /// Draws everything with this shader and its own material's values. With a tag name, only what
    /// has a shader with the same value for that tag is drawn. Null ends the replacement.
    void SetReplacementShader(const Ref<Shader>& shader, const std::string& tag);
    const Ref<Shader>& GetReplacementShader() const { return m_ReplacementShader; }
    const std::string& GetReplacementTag() const { return m_ReplacementTag; }

    /// The part of the screen or target that `viewport` covers.
    Rect GetPixelRect() const;
    /// Width over height: that of the pixel rectangle, unless one above 0 is set.
    float GetAspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    /// The height, in world units, of what is seen at a distance.
    float GetViewHeight(float distance) const;

    /// From the world to a space that looks along -z. The node's scale is ignored. One that is set
    /// replaces what the node says, for drawing only, until it is reset: a mirror's, for instance.
    Matrix4 GetViewMatrix() const;
    void SetViewMatrix(const Matrix4& view) { m_View = view; }
    void ResetViewMatrix() { m_View.reset(); }
    /// One that is set replaces the camera's own until it is reset.
    Matrix4 GetProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4& projection) { m_Projection = projection; }
    void ResetProjectionMatrix() { m_Projection.reset(); }

    /// Screen points are pixels from the bottom left, viewport points run from 0 to 1, and in both
    /// z is the distance along the view direction.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// Starts on the near plane. The point's z is ignored.
    Ray ScreenPointToRay(Vector3 point) const;

    float depth = 0;       ///< Higher is drawn later.
    int cullingMask = -1;  ///< Bit n shows layer n.
    ClearMode clearMode = ClearMode::Color;
    Color backgroundColor = Color::Black();
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Rect viewport{0, 0, 1, 1};
    Ref<RenderTexture> target;  ///< The screen when there is none.
    /// Stored only: there are no scalable buffers.
    bool allowDynamicResolution = false;

    /// Around each drawing by this camera; also in frames of a headless run that are not drawn.
    Callback<void()> onBeforeRender;
    Callback<void()> onAfterRender;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class FrameRenderer;

    Vector3 ViewportToLocal(Vector3 point) const;

    bool m_IsRendering = false;
    float m_Aspect = 0;
    std::optional<Matrix4> m_View;
    std::optional<Matrix4> m_Projection;
    Ref<Shader> m_ReplacementShader;
    std::string m_ReplacementTag;
};

}  // namespace engine
