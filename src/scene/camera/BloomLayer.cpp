/*
 * Splits one camera's picture in two while its image effect is enabled. OnStart finds the camera
 * and the effect and makes a child camera with the same view; OnFrame then switches the child on
 * and narrows the own camera's mask, and BeforeRender hands the child the target and aspect that
 * the own camera has at that moment. With the effect off, the child is disabled and the own camera
 * draws with the mask it had at the start.
 */
#include "scene/camera/BloomLayer.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/effects/PostEffectBase.h"
#include "ui/startup/CameraNotFog.h"

namespace xgame {
namespace {

/// The camera's own effect, set on its template, rather than one that scripts switch on and off
/// for a moment, when it carries both.
engine::ImageEffect* FindEffect(const engine::SceneNode& node) {
    engine::ImageEffect* scripted = nullptr;
    // The first effect that is not a PostEffectBase wins at once, wherever it stands; the first
    // PostEffectBase is only the fallback. Two scripted effects followed by a plain one give the
    // plain one. Null when the node has none, which IsEffectOn counts as off.
    for (engine::ImageEffect* effect : node.GetComponents<engine::ImageEffect>()) {
        if (!dynamic_cast<PostEffectBase*>(effect)) return effect;
        if (!scripted) scripted = effect;
    }
    return scripted;
}

}  // namespace

void BloomLayer::Describe(engine::TypeBuilder<BloomLayer>& type) {
    type.StoredField<&BloomLayer::layer>("layer");
}

void BloomLayer::OnStart() {
    m_Camera = GetNode().GetComponent<engine::Camera>();
    m_Effect = FindEffect(GetNode());
    if (!m_Camera) return;
    // Must be read before OnFrame first narrows the mask. OnFrame writes it back whenever the
    // effect is off, so a mask set elsewhere after this point lasts only until the next OnFrame.
    m_LastLayer = m_Camera->cullingMask;

    const auto child =
        engine::SceneNode::Create("PPECamera" + std::to_string(GetInstanceID()), &GetTransform());
    child->GetTransform().SetLocalPosition({});
    child->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    child->GetTransform().SetLocalScale({1, 1, 1});
    auto& second = child->AddComponent<engine::Camera>();
    const engine::Camera& own = *m_Camera;
    second.cullingMask = own.cullingMask;
    second.backgroundColor = own.backgroundColor;
    second.orthographic = own.orthographic;
    second.orthographicSize = own.orthographicSize;
    second.fieldOfView = own.fieldOfView;
    second.nearPlane = own.nearPlane;
    second.farPlane = own.farPlane;
    second.viewport = own.viewport;
    second.target = own.target;
    second.allowDynamicResolution = own.allowDynamicResolution;
    // Clearing nothing keeps what the own camera has drawn, and the depth one higher puts this
    // camera after it.
    second.clearMode = engine::ClearMode::Nothing;
    second.depth = own.depth + 1;
    m_PPECamera = &second;
    if (GetNode().GetComponent<CameraNotFog>()) child->AddComponent<CameraNotFog>();
    m_Camera->onBeforeRender.Add(this, &BloomLayer::BeforeRender);
}

bool BloomLayer::IsEffectOn() const {
    return m_Effect && m_Effect->IsEnabled();
}

void BloomLayer::OnFrame() {
    if (!m_Camera || !m_PPECamera) return;
    m_PPECamera->SetEnabled(m_Camera->IsEnabled() && IsEffectOn());
    m_Camera->cullingMask = IsEffectOn() ? layer : m_LastLayer;
}

void BloomLayer::BeforeRender() {
    if (!m_PPECamera) return;
    m_PPECamera->target = m_Camera->target;
    // The two halves of the picture must line up, also after the own camera's aspect is forced.
    m_PPECamera->SetAspect(m_Camera->GetAspect());
    // With a layer mask of 256, the own camera draws bit 8 alone and this one the other 31 bits,
    // so no layer is drawn twice.
    m_PPECamera->cullingMask = ~layer;
}

void BloomLayer::OnDisable() {
    if (m_PPECamera) m_PPECamera->target = nullptr;
}

}  // namespace xgame
