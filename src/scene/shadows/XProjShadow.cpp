/*
 * Draws registered casters into a texture with an orthographic camera and throws that texture back
 * through a projector of the same shape. Casters are chosen by layer: AddCast moves a renderer's
 * node to the cast layer, the one layer the camera draws, and Accepts moves it off and on again as
 * it leaves or enters reach. In each late step UpdateShadow checks the texture size, fits a box
 * around the accepted casters and has CalcShadowBounds place both devices. The node is switched
 * off at creation and woken by the first caster.
 */
#include "scene/shadows/XProjShadow.h"

#include "assets/XShader.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

using engine::Ref;
using engine::Renderer;
using engine::SceneNode;

constexpr const char* kRoot = "XProjShadow";
constexpr const char* kSceneNode = "XProjShadow-scene";
constexpr const char* kGuiNode = "XProjShadow-gui";
constexpr const char* kGameRoot = "xgame";
constexpr const char* kShaderProj = "X_Shader/A_Default/FastShadowsProj";
constexpr const char* kShaderCollect = "X_Shader/A_Default/FastShadowsProjCollect";
constexpr const char* kReplacementTag = "RenderType";
constexpr float kLightStrengthOffset = 0.4f;
constexpr float kCenterHeight = 5;
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 500;
constexpr float kCameraDepth = -2;

/// The layers by name, looked up when the class is first used.
struct ShadowLayers {
    int cast = engine::Layers::Find("ShadowsCast");
    int receive = engine::Layers::Find("ShadowsReceive");
    int entity = engine::Layers::Find("Entity");
};

const ShadowLayers& GetLayers() {
    static const ShadowLayers s_Layers;
    return s_Layers;
}

// Layer 8 gives 256. A missing layer gives 0, so the camera draws nothing, and the projector,
// which takes the inverted mask, ignores every layer.
int MaskOf(int layer) {
    return layer >= 0 ? 1 << layer : 0;
}

/// A layer missing from the game's table leaves the node where it is.
void MoveTo(SceneNode& node, int layer) {
    if (layer >= 0 && node.GetLayer() != layer) node.SetLayer(layer);
}

struct Instances {
    Ref<XProjShadow> scene;
    Ref<XProjShadow> gui;
};

Ref<XProjShadow> MakeInstance(const char* name, engine::Transform& root) {
    const auto node = SceneNode::Create(name);
    auto& shadow = node->AddComponent<XProjShadow>();
    node->GetTransform().SetParent(&root, true);
    return shadow;
}

Instances& GetInstances() {
    static Instances s_Instances;
    // Both instances hang under one root, so a new pair is made only when both handles are null.
    if (!s_Instances.scene && !s_Instances.gui) {
        GetLayers();
        const auto root = SceneNode::Create(kRoot);
        root->KeepAcrossLoads();
        s_Instances.scene = MakeInstance(kSceneNode, root->GetTransform());
        s_Instances.gui = MakeInstance(kGuiNode, root->GetTransform());
        // Without the game's root node, the shadow root stays at the top level.
        if (SceneNode* game = SceneNode::Find(kGameRoot)) {
            root->GetTransform().SetParent(&game->GetTransform(), true);
        }
    }
    return s_Instances;
}

}  // namespace

void XProjShadow::Describe(engine::TypeBuilder<XProjShadow>& type) {
    using X = XProjShadow;
    using AddRenderer = void (X::*)(const Ref<Renderer>&);
    using AddNode = void (X::*)(const Ref<SceneNode>&);
    using ByTransform = void (X::*)(const Ref<engine::Transform>&);
    using ByAngles = void (X::*)(engine::Vector3);
    // AddCast, RemoveCast and SetDiraction are overloaded, so a cast to the exact member type
    // picks the one that each script signature stands for.
    type.Property<&X::GetScene>("scene")
        .Property<&X::GetGui>("gui")
        .Property<&X::IsDestroy>("isDestroy")
        .Property<&X::GetShadowDistance, &X::SetShadowDistance>("shadowDistance")
        .Property<&X::IsShadowVisible, &X::SetShadowVisible>("shadowVisible")
        .Property<&X::GetBounds>("bounds")
        .Property<&X::GetRendererCount>("rendererCount")
        .Property<&X::GetCamera>("camera")
        .Property<&X::GetProjector>("projector")
        .Property<&X::GetRenderTexture>("renderTexture")
        .Field<&X::onlyShowMain>("onlyShowMain")
        .Field<&X::textureSize>("textureSize")
        .Field<&X::centerTransform>("centerTransform")
        .Method<static_cast<AddRenderer>(&X::AddCast)>("AddCast(renderer)")
        .Method<static_cast<AddNode>(&X::AddCast)>("AddCast(go)")
        .Method<static_cast<AddRenderer>(&X::RemoveCast)>("RemoveCast(renderer)")
        .Method<static_cast<AddNode>(&X::RemoveCast)>("RemoveCast(go)")
        .Method<&X::Contains>("Contains(renderer)")
        .Method<&X::SetLight>("SetLight(light)")
        .Method<static_cast<ByTransform>(&X::SetDiraction)>("SetDiraction(transform)")
        .Method<static_cast<ByAngles>(&X::SetDiraction)>("SetDiraction(angles)")
        .Method<&X::SetStrength>("SetStrength(strength)")
        .Method<&X::Clear>("Clear")
        .Method<&X::UpdateShadow>("UpdateShadow")
        .Method<&X::CalcShadowBounds>("CalcShadowBounds")
        .Method<&X::ResizeRT>("ResizeRT(width, height)");
}

Ref<XProjShadow> XProjShadow::GetScene() {
    return GetInstances().scene;
}

Ref<XProjShadow> XProjShadow::GetGui() {
    return GetInstances().gui;
}

void XProjShadow::OnWake() {
    Create();
}

void XProjShadow::Create() {
    if (engine::Device::Get().platform == engine::Platform::Desktop) {
        // Only the wanted size is set here. The texture is made by the first UpdateShadow, which
        // finds that the size differs from the old one, 0.
        textureSize = kDesktopTextureSize;
    }
    engine::Transform& transform = GetTransform();
    // Looks straight down along its own up axis until SetLight or SetDiraction turns it.
    transform.LookAt(transform.GetPosition() - transform.GetUp());
    const ShadowLayers& layers = GetLayers();

    auto& camera = GetNode().AddComponent<engine::Camera>();
    m_Camera = camera;
    camera.cullingMask = MaskOf(layers.cast);
    camera.orthographic = true;
    camera.clearMode = engine::ClearMode::Color;
    // Zero alpha leaves the texture empty wherever no caster is drawn.
    camera.backgroundColor = engine::Color(0, 0, 0, 0);
    camera.nearPlane = kNearPlane;
    camera.farPlane = kFarPlane;
    camera.SetAspect(1);
    camera.depth = kCameraDepth;
    camera.target = m_RenderTexture;
    m_ShaderCollect = XShader::GetShader(kShaderCollect);
    // The camera draws the casters with this shader in place of their own, matched by the tag.
    if (m_ShaderCollect) camera.SetReplacementShader(m_ShaderCollect, kReplacementTag);

    m_Shader = XShader::GetShader(kShaderProj);
    if (m_Shader) {
        m_ProjMaterial = engine::MakeAsset<engine::Material>(m_Shader);
        if (m_RenderTexture) m_ProjMaterial->SetTexture("_ShadowTex", m_RenderTexture);
    }

    auto& projector = GetNode().AddComponent<engine::Projector>();
    m_Projector = projector;
    // The projector must span the same volume as the camera, or the shadow would not line up with
    // its caster. The planes and the aspect are copied once here; the orthographic size changes
    // with the box, so CalcShadowBounds copies it again.
    projector.orthographic = true;
    projector.orthographicSize = camera.orthographicSize;
    projector.farClipPlane = camera.farPlane;
    projector.nearClipPlane = camera.nearPlane;
    projector.aspectRatio = camera.GetAspect();
    projector.fieldOfView = camera.fieldOfView;
    projector.material = m_ProjMaterial;
    // The field lists the layers to leave out, so the mask is inverted to leave only the receiving
    // layer.
    projector.ignoreLayers = ~MaskOf(layers.receive);

    GetNode().SetActive(false);
}

void XProjShadow::AddCast(const Ref<Renderer>& renderer) {
    if (m_IsDestroy || !renderer || m_CastRenderers.contains(renderer)) return;
    // The node is off while there are no casters, so a new one has to wake it, unless the shadow
    // has been hidden.
    if (!GetNode().IsActiveSelf() && m_ShadowVisible) GetNode().SetActive(true);
    SceneNode& node = renderer->GetNode();
    MoveTo(node, GetLayers().cast);
    m_CastRenderers.emplace(renderer, Ref<SceneNode>(node));
}

void XProjShadow::AddCast(const Ref<SceneNode>& node) {
    if (!node) return;
    for (auto* renderer : node->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        AddCast(Ref<Renderer>(renderer));
    }
}

void XProjShadow::RemoveCast(const Ref<Renderer>& renderer) {
    if (m_IsDestroy || !renderer) return;
    const auto found = m_CastRenderers.find(renderer);
    if (found == m_CastRenderers.end()) return;
    m_CastRenderers.erase(found);
    SceneNode& node = renderer->GetNode();
    // A node that has been moved to some other layer in the meantime keeps that layer.
    if (node.GetLayer() == GetLayers().cast) MoveTo(node, GetLayers().entity);
    if (m_CastRenderers.empty()) GetNode().SetActive(false);
}

void XProjShadow::RemoveCast(const Ref<SceneNode>& node) {
    if (!node) return;
    for (auto* renderer : node->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        RemoveCast(Ref<Renderer>(renderer));
    }
}

bool XProjShadow::Contains(const Ref<Renderer>& renderer) const {
    return renderer && m_CastRenderers.contains(renderer);
}

void XProjShadow::SetLight(const Ref<engine::Light>& light) {
    if (!light) return;
    SetDiraction(Ref<engine::Transform>(light->GetTransform()));
    // A light with a shadow strength of 1 gives 0.6.
    SetStrength(light->shadowStrength - kLightStrengthOffset);
}

void XProjShadow::SetDiraction(const Ref<engine::Transform>& transform) {
    if (transform) GetTransform().SetLocalRotation(transform->GetLocalRotation());
}

void XProjShadow::SetDiraction(engine::Vector3 angles) {
    GetTransform().SetLocalEulerAngles(angles);
}

void XProjShadow::SetStrength(float strength) {
    // The material exists only if the projection shader was found; otherwise the strength is
    // dropped.
    if (m_ProjMaterial) m_ProjMaterial->SetFloat("_Strength", strength);
}

void XProjShadow::Clear() {
    if (m_IsDestroy) return;
    GetNode().SetActive(false);
    m_CastRenderers.clear();
}

void XProjShadow::SetShadowVisible(bool visible) {
    if (m_ShadowVisible == visible) return;
    m_ShadowVisible = visible;
    GetNode().SetActive(visible);
}

void XProjShadow::OnLateFrame() {
    UpdateShadow();
}

void XProjShadow::UpdateShadow() {
    if (m_IsDestroy) return;
    // Runs before the early return, so a changed textureSize takes effect even with no casters.
    CheckRenderTexture();
    // Counts the registered casters, including those that are inactive or out of reach in this
    // frame.
    m_RendererCount = static_cast<int>(m_CastRenderers.size());
    if (m_RendererCount == 0) return;

    const bool hasCenter = static_cast<bool>(centerTransform);
    engine::Transform& anchor = hasCenter ? *centerTransform : GetTransform();
    // The box starts as a single point 5 units up from the anchor. With a centre, that point stays
    // part of the box.
    m_Bounds = engine::Bounds(anchor.GetPosition() + anchor.GetUp() * kCenterHeight, {});
    bool isPlaced = hasCenter;
    // Layer changes call no scripts, so the registry stays as it is while this walks it.
    for (const auto& [renderer, node] : m_CastRenderers) {
        if (!renderer || !node || !node->IsActiveInHierarchy()) continue;
        if (!Accepts(*renderer, *node, hasCenter)) continue;
        // The size comes from the renderer, but the box is centred on the node's position.
        const engine::Bounds box(node->GetTransform().GetPosition(), renderer->GetBounds().Size());
        // With no centre, the starting point moves to the first accepted caster, so that the box
        // does not stretch back to this node's own position.
        if (!isPlaced) m_Bounds.center = box.center;
        m_Bounds.Encapsulate(box);
        isPlaced = true;
    }
    // Extents are half sizes, so a caster 3 units wide has 1.5, and the margin of 2.5 makes it 4.
    m_Bounds.extents += engine::Vector3(m_BoundsOffset, m_BoundsOffset, m_BoundsOffset);
    CalcShadowBounds();
}

bool XProjShadow::Accepts(const Renderer& renderer, SceneNode& node, bool hasCenter) {
    const ShadowLayers& layers = GetLayers();
    if (hasCenter) {
        const engine::Transform& center = *centerTransform;
        const engine::Transform& caster = renderer.GetTransform();
        // The centre itself and everything below it count as inside.
        const bool isOutside = onlyShowMain && &caster != &center && !caster.IsChildOf(center);
        const float distance =
            engine::Vector3::Distance(center.GetPosition(), caster.GetPosition());
        // A caster at exactly the shadow distance, 20 by default, still casts.
        if (isOutside || distance > m_ShadowDistance) {
            // Off the cast layer the camera no longer draws it, but it stays registered and is
            // tested again in the next late step.
            MoveTo(node, layers.entity);
            return false;
        }
    }
    MoveTo(node, layers.cast);
    return true;
}

// Needs m_Bounds to be fitted already. With a far plane of 500, the camera stands 250 units behind
// the centre of the box along its view.
void XProjShadow::CalcShadowBounds() {
    if (!m_Camera) return;
    engine::Transform& transform = GetTransform();
    // The box lies in the middle of the camera's depth.
    transform.SetPosition(m_Bounds.center - transform.GetForward() * (m_Camera->farPlane / 2));
    // The height counts by half. Extents of 4, 4 and 4 give a reach of 4, 2 and 4, whose length is
    // 6. The length does not depend on the direction of the light, so the size stays steady as the
    // light turns.
    const engine::Vector3 reach(m_Bounds.extents.x, m_Bounds.extents.y * 0.5f, m_Bounds.extents.z);
    m_Camera->orthographicSize = reach.Length();
    if (m_Projector) m_Projector->orthographicSize = m_Camera->orthographicSize;
}

void XProjShadow::CheckRenderTexture() {
    // The old size is recorded only here, so a texture made by calling ResizeRT directly stays
    // until textureSize changes.
    if (textureSize == m_OldTextureSize) return;
    ResizeRT(textureSize, textureSize);
    m_OldTextureSize = textureSize;
}

void XProjShadow::ResizeRT(int width, int height) {
    if (m_RenderTexture) {
        // The camera lets go of the texture before it is destroyed, so that it never targets a
        // dead one.
        if (m_Camera) m_Camera->target = nullptr;
        engine::DestroyNow(m_RenderTexture);
        m_RenderTexture = nullptr;
    }
    if (width <= 0 || height <= 0) return;
    m_RenderTexture = engine::MakeAsset<engine::RenderTexture>(
        width, height, 0, engine::RenderTextureFormat::ARGB4444);
    m_RenderTexture->SetName(engine::Format("{0} RenderTexture", GetNode().GetName()));
    m_RenderTexture->SetFilter(engine::TextureFilter::Linear);
    m_RenderTexture->SetWrap(engine::TextureWrap::Clamp);
    // The material reads what the camera draws, so both must be given the new texture.
    if (m_ProjMaterial) m_ProjMaterial->SetTexture("_ShadowTex", m_RenderTexture);
    if (m_Camera) m_Camera->target = m_RenderTexture;
}

void XProjShadow::OnDestroy() {
    // A size of 0 only frees the texture. Once the flag below is set, AddCast, RemoveCast, Clear
    // and UpdateShadow do nothing.
    ResizeRT(0, 0);
    m_IsDestroy = true;
}

}  // namespace xgame
