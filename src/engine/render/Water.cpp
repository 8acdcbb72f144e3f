#include "engine/render/Water.h"

#include <algorithm>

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

struct WaterIds {
    PropertyId reflection = "_ReflectionTex", refraction = "_RefractionTex";
    PropertyId reflective = "WATER_REFLECTIVE", refractive = "WATER_REFRACTIVE";
};

const WaterIds& Ids() {
    return Immortal<WaterIds>();
}

/// Mirrors the world in the horizontal plane at `height`.
Matrix4 MirrorAt(float height) {
    return Matrix4::Translate({0, height, 0}) * Matrix4::Scale({1, -1, 1}) *
           Matrix4::Translate({0, -height, 0});
}

}  // namespace

void Water::Describe(TypeBuilder<Water>& type) {
    type.StoredField<&Water::waterMode>("waterMode")
        .StoredField<&Water::reflectLayers>("reflectLayers")
        .StoredField<&Water::refractLayers>("refractLayers")
        .StoredField<&Water::textureSize>("textureSize");
}

void Water::OnEnable() {
    Graphics::BeforeDrawing().Add(this, &Water::Prepare);
}

void Water::OnDisable() {
    Graphics::BeforeDrawing().Remove(this, &Water::Prepare);
}

void Water::Prepare() {
    auto* renderer = GetNode().GetComponent<Renderer>();
    const Ref<Camera> camera = Camera::GetMain();
    if (!renderer || !camera || camera.Get() == &Helper()) return;
    const Ref<Material> material = renderer->GetMaterial();
    if (!material) return;
    const bool reflects = waterMode != WaterMode::Simple;
    const bool refracts = waterMode == WaterMode::Refractive;
    // The water itself is in neither picture.
    const int own = ~ShiftLeft(1, GetNode().GetLayer());
    const Matrix4 view = camera->GetViewMatrix();
    if (reflects) {
        RenderInto(*camera, m_Reflection, reflectLayers & own,
                   view * MirrorAt(GetTransform().GetPosition().y));
    }
    if (refracts) RenderInto(*camera, m_Refraction, refractLayers & own, view);
    if (!reflects) m_Reflection = nullptr;
    if (!refracts) m_Refraction = nullptr;
    material->SetTexture(Ids().reflection, m_Reflection);
    material->SetTexture(Ids().refraction, m_Refraction);
    reflects ? material->EnableKeyword(Ids().reflective)
             : material->DisableKeyword(Ids().reflective);
    refracts ? material->EnableKeyword(Ids().refractive)
             : material->DisableKeyword(Ids().refractive);
}

void Water::RenderInto(Camera& from, Ref<RenderTexture>& texture, int layers, const Matrix4& view) {
    const Rect pixels = from.GetPixelRect();
    const float scale = static_cast<float>(std::clamp(textureSize, 1, kMaxTextureSize)) /
                        std::max({pixels.width, pixels.height, 1.0f});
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
