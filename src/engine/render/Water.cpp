#include "engine/render/Water.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Immortal.h"
#include "engine/base/Numbers.h"
#include "engine/render/Graphics.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

constexpr int kMaxTextureSize = 2048;
constexpr const char* kHelperName = "Water Camera";
constexpr float kSeam = 0.05f;

struct WaterIds {
    PropertyId reflection = "_ReflectionTex", refraction = "_RefractionTex";
    PropertyId reflective = "WATER_REFLECTIVE", refractive = "WATER_REFRACTIVE";
};

const WaterIds& Ids() {
    return Immortal<WaterIds>();
}

/// Moves the near plane of a projection onto `plane`, given in view space, so that only what lies
/// on its positive side is drawn. The camera must lie on the negative side.
Matrix4 ClipTo(Matrix4 projection, Vector4 plane) {
    const auto sign = [](float value) { return static_cast<float>((value > 0) - (value < 0)); };
    const Vector4 corner = projection.Inverse() * Vector4(sign(plane.x), sign(plane.y), 1, 1);
    const float scale = 2 / Vector4::Dot(plane, corner);
    if (!std::isfinite(scale)) return projection;
    for (int column = 0; column < 4; ++column) {
        projection.At(2, column) = plane[column] * scale - projection.At(3, column);
    }
    return projection;
}

/// A world plane in the space of `view`; planes change by the inverse transpose.
Vector4 InView(const Matrix4& view, Vector4 plane) {
    return view.Inverse().Transposed() * plane;
}

/// Mirrors the world in the horizontal plane at `height`.
Matrix4 MirrorAt(float height) {
    return Matrix4::Translate({0, height, 0}) * Matrix4::Scale({1, -1, 1}) *
           Matrix4::Translate({0, -height, 0});
}

float DetailScale(WaterDetail detail) {
    if (detail == WaterDetail::Low) return 0.5f;
    return detail == WaterDetail::Medium ? 0.75f : 1.0f;
}

}  // namespace

void Water::Describe(TypeBuilder<Water>& type) {
    type.StoredField<&Water::waterMode>("waterMode")
        .StoredField<&Water::reflectLayers>("reflectLayers")
        .StoredField<&Water::refractLayers>("refractLayers")
        .StoredField<&Water::quality>("quality")
        .StoredField<&Water::fog>("fog")
        .StoredField<&Water::textureSize>("textureSize");
}

void Water::OnEnable() {
    Graphics::BeforeDrawing().Add(this, &Water::Prepare);
}

void Water::OnDisable() {
    Graphics::BeforeDrawing().Remove(this, &Water::Prepare);
    if (auto* renderer = GetNode().GetComponent<Renderer>()) renderer->isFogged = true;
}

void Water::Prepare() {
    auto* renderer = GetNode().GetComponent<Renderer>();
    if (renderer) renderer->isFogged = fog;
    const Ref<Camera> camera = Camera::GetMain();
    if (!renderer || !camera || camera.Get() == &Helper()) return;
    const Ref<Material> material = renderer->GetMaterial();
    if (!material) return;
    const bool reflects = waterMode != WaterMode::Simple;
    const bool refracts = waterMode == WaterMode::Refractive;
    // The water itself is in neither picture.
    const int own = ~ShiftLeft(1, GetNode().GetLayer());
    const Matrix4 view = camera->GetViewMatrix();
    const float height = GetTransform().GetPosition().y;
    // Each picture keeps to its own side of the surface, with a little to spare at the seam.
    if (reflects) {
        RenderInto(*camera, m_Reflection, reflectLayers & own, view * MirrorAt(height),
                   Vector4(0, 1, 0, kSeam - height));
    }
    if (refracts) {
        RenderInto(*camera, m_Refraction, refractLayers & own, view,
                   Vector4(0, -1, 0, height + kSeam));
    }
    if (!reflects) m_Reflection = nullptr;
    if (!refracts) m_Refraction = nullptr;
    material->SetTexture(Ids().reflection, m_Reflection);
    material->SetTexture(Ids().refraction, m_Refraction);
    reflects ? material->EnableKeyword(Ids().reflective)
             : material->DisableKeyword(Ids().reflective);
    refracts ? material->EnableKeyword(Ids().refractive)
             : material->DisableKeyword(Ids().refractive);
}

void Water::RenderInto(Camera& from, Ref<RenderTexture>& texture, int layers, const Matrix4& view,
                       Vector4 keptSide) {
    const Rect pixels = from.GetPixelRect();
    const float side =
        static_cast<float>(std::clamp(textureSize, 1, kMaxTextureSize)) * DetailScale(quality);
    const float scale = side / std::max({pixels.width, pixels.height, 1.0f});
    const int width = std::max(1, RoundToInt(pixels.width * scale));
    const int height = std::max(1, RoundToInt(pixels.height * scale));
    if (!texture || texture->GetWidth() != width || texture->GetHeight() != height) {
        texture = MakeAsset<RenderTexture>(width, height, RenderTexture::kDepthBits);
    }
    Camera& helper = Helper();
    helper.GetTransform().SetPosition(from.GetTransform().GetPosition());
    helper.GetTransform().SetRotation(from.GetTransform().GetRotation());
    helper.fieldOfView = from.fieldOfView;
    helper.orthographic = from.orthographic;
    helper.orthographicSize = from.orthographicSize;
    helper.nearPlane = from.nearPlane;
    helper.farPlane = from.farPlane;
    helper.backgroundColor = from.backgroundColor;
    helper.SetAspect(from.GetAspect());
    helper.cullingMask = layers;
    helper.target = texture;
    helper.SetViewMatrix(view);
    helper.ResetProjectionMatrix();
    // From beneath the surface there is nothing to cut.
    const Vector4 plane = InView(view, keptSide);
    if (plane.w < 0 && !helper.orthographic) {
        helper.SetProjectionMatrix(ClipTo(helper.GetProjectionMatrix(), plane));
    }
    helper.Render();
}

/// A camera of its own, kept disabled so that it draws only when asked. A copy of the water finds
/// the copy of its original's.
Camera& Water::Helper() {
    if (!m_HelperNode) {
        Transform* found = GetTransform().Find(kHelperName);
        m_HelperNode = found ? &found->GetNode() : SceneNode::Create(kHelperName, &GetTransform());
    }
    Camera& camera = m_HelperNode->GetOrAddComponent<Camera>();
    camera.SetEnabled(false);
    return camera;
}

}  // namespace engine
