/*
 * Keeps a camera switched off and renders it by hand in the late step, into a texture that is
 * shared with a material. RemakeTexture builds that texture on first need or when the size
 * changes, and raises `m_FirstRenderer` so that one render happens whatever the distance. After
 * that the main camera has to be near. Disabling destroys the texture, and the empty reference
 * makes the next late step build another.
 */
#include "scene/camera/WorldProjection.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

constexpr int kDepthBits = 16;

}  // namespace

void WorldProjection::Describe(engine::TypeBuilder<WorldProjection>& type) {
    type.Stored<&WorldProjection::m_Material>("m_Material")
        .Stored<&WorldProjection::m_Camera>("m_Camera")
        .Stored<&WorldProjection::m_CullingMask>("m_CullingMask")
        .Stored<&WorldProjection::m_TextureSize>("m_TextureSize")
        .Stored<&WorldProjection::m_RenderDistance>("m_RenderDistance")
        .Property<&WorldProjection::GetTexture>("texture");
}

void WorldProjection::OnStart() {
    m_Transform = &GetTransform();
}

void WorldProjection::OnDisable() {
    engine::DestroyNow(m_RenderTexture);
    m_RenderTexture = nullptr;
}

void WorldProjection::RemakeTexture() {
    engine::DestroyNow(m_RenderTexture);
    // A side below 1 would give no texture at all.
    const int side = std::max(1, m_TextureSize);
    m_RenderTexture = engine::MakeAsset<engine::RenderTexture>(side, side, kDepthBits);
    m_RenderTexture->SetName("__WorldProjection" + std::to_string(GetInstanceID()));
    // Keeps the size as asked, not the clamped side: with a size of 0 the side is 1, and
    // remembering 1 would differ from 0 and rebuild the texture in every late step.
    m_OldTextureSize = m_TextureSize;
    if (m_Material) {
        if (m_Material->HasProperty("_MainTex")) {
            m_Material->SetTexture("_MainTex", m_RenderTexture);
        } else if (m_Material->HasProperty("_TintColor")) {
            m_Material->SetTexture("_TintColor", m_RenderTexture);
        }
    }
    m_FirstRenderer = true;
    if (m_Camera) m_Camera->target = m_RenderTexture;
}

void WorldProjection::OnLateFrame() {
    if (m_Camera) {
        m_Camera->SetEnabled(false);
        m_Camera->cullingMask = m_CullingMask;
    }
    if (!m_RenderTexture || m_TextureSize != m_OldTextureSize) RemakeTexture();
    if (!m_Camera) return;
    const auto viewer = engine::Camera::GetMain();
    const bool isNear = viewer && m_Transform &&
                        engine::Vector3::Distance(viewer->GetTransform().GetPosition(),
                                                  m_Transform->GetPosition()) <= m_RenderDistance;
    // Without a main camera `isNear` is false, so just the first render is made.
    if (!m_FirstRenderer && !isNear) return;
    m_Camera->Render();
    m_FirstRenderer = false;
}

}  // namespace xgame
