/*
 * Shows a dissolve on a renderer by replacing its shared material and raising a threshold.
 * PlayDissovle leads to DoReflective, which swaps at once if the dissolve material is present and
 * otherwise starts a load that ends in LoadDone and Swap. Update then advances m_AutoTime, and
 * CanelReflective puts the body's material back and sets the time to 0. A renderer has to be set
 * first, since without one no load or swap starts.
 */
#include "scene/looks/EtDeadDissolveAgent.h"

#include "assets/AssetCache.h"
#include "assets/AssetUtility.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "scene/looks/LookProperties.h"

namespace xgame::XGame::Scene {

using AssetManagement::AssetCache;
using AssetManagement::AssetInternalLoader;
using AssetManagement::AssetUtility;
using engine::Material;
using engine::Ref;

void EtDeadDissolveAgent::Describe(engine::TypeBuilder<EtDeadDissolveAgent>& type) {
    using A = EtDeadDissolveAgent;
    type.Constructor<>()
        .Property<&A::GetRenderer, &A::SetRenderer>("renderer")
        .Property<&A::IsDissolving>("breflective")
        .Property<&A::GetAutoTime>("autoTime")
        .Property<&A::GetPColor>("pColor")
        .Method<&A::Update>("Update(deltaTime, time)")
        .Method<&A::PlayDissovle>("PlayDissovle(color)")
        .Method<&A::CanelReflective>("CanelReflective")
        .Method<&A::Reset>("Reset")
        .Method<&A::Clean>("Clean");
}

EtDeadDissolveAgent::~EtDeadDissolveAgent() {
    // The loader can outlive this agent, and its completion would then call into a destroyed
    // object. The body's material is not put back here.
    Detach();
}

void EtDeadDissolveAgent::SetRenderer(const Ref<engine::SkinnedMeshRenderer>& renderer) {
    if (renderer == m_Renderer) return;
    m_Renderer = renderer;
    if (renderer) m_OldMaterial = renderer->GetSharedMaterial();
}

void EtDeadDissolveAgent::PlayDissovle(engine::Color color) {
    if (m_Breflective) return;
    // Transparent black keeps the colour from the previous call, which is red at first.
    if (color != engine::Color(0, 0, 0, 0)) m_PColor = color;
    DoReflective();
}

void EtDeadDissolveAgent::DoReflective() {
    if (!m_Renderer) return;
    if (m_ColorMaterial) return Swap();
    // Set before the load is requested, because a loader that is already done runs LoadDone within
    // this call, and LoadDone swaps only if the flag is set.
    m_IsSwapPending = true;
    // One load, whose completion is attached once however often the swap is asked for.
    if (m_Loader) return;
    m_Loader = AssetUtility::LoadAsset<Material>(kMaterialName);
    // With no loader the request stays pending, and the next call tries the load again.
    if (!m_Loader) return;
    // A loader that has finished before calls nobody new.
    m_Loader->IsDone() ? LoadDone(*m_Loader)
                       : m_Loader->onComplete.Add(this, &EtDeadDissolveAgent::LoadDone);
}

void EtDeadDissolveAgent::LoadDone(AssetInternalLoader& load) {
    // Letting go of the loader first means that after a failed load the next DoReflective can
    // start a new one.
    Detach();
    if (!load.GetError().empty()) return;
    m_ColorMaterial = load.GetRawObject<Material>();
    // If CanelReflective ran during the load, the flag is down: the material is kept for a later
    // dissolve, but the body is left as it is.
    if (std::exchange(m_IsSwapPending, false)) Swap();
}

void EtDeadDissolveAgent::Swap() {
    m_IsSwapPending = false;
    if (!m_Renderer || !m_ColorMaterial) return;
    const LookProperties& ids = GetLookProperties();
    m_Renderer->SetSharedMaterial(m_ColorMaterial);
    // The dissolve material takes over the body's main texture, so the body keeps its own look
    // while it burns.
    if (m_OldMaterial) {
        m_ColorMaterial->SetTexture(ids.mainTex, m_OldMaterial->GetTexture(ids.mainTex));
    }
    m_ColorMaterial->SetColor(ids.dissolveEdgeColor, m_PColor);
    // The material is shared with earlier dissolves, which may have left it burnt away.
    m_ColorMaterial->SetFloat(ids.dissolveThreshold, m_AutoTime);
    m_Breflective = true;
}

void EtDeadDissolveAgent::Update(float deltaTime, float) {
    // At kSpeed 0.5 a step of 0.1 seconds adds 0.05, so two seconds reach 1. The last step may go
    // slightly past 1; after it the threshold stands still, and m_Breflective stays true until
    // CanelReflective.
    if (!m_Renderer || !m_Breflective || m_AutoTime >= 1) return;
    m_AutoTime += deltaTime * kSpeed;
    if (const auto material = m_Renderer->GetSharedMaterial()) {
        material->SetFloat(GetLookProperties().dissolveThreshold, m_AutoTime);
    }
}

void EtDeadDissolveAgent::CanelReflective() {
    m_Breflective = false;
    m_IsSwapPending = false;
    if (m_OldMaterial && m_Renderer) m_Renderer->SetSharedMaterial(m_OldMaterial);
    m_AutoTime = 0;
}

void EtDeadDissolveAgent::Reset() {
    CanelReflective();
}

void EtDeadDissolveAgent::Clean() {
    // Comes first because it needs the renderer and the old material, which are cleared below, and
    // because the renderer should stop using the dissolve material before that is destroyed.
    CanelReflective();
    Detach();
    if (m_ColorMaterial && AssetCache::ContainsRawObject(*m_ColorMaterial)) {
        AssetUtility::DestroyAsset(m_ColorMaterial);
    }
    m_ColorMaterial = nullptr;
    m_Renderer = nullptr;
    m_OldMaterial = nullptr;
}

void EtDeadDissolveAgent::Detach() {
    if (const auto loader = std::exchange(m_Loader, nullptr)) {
        loader->onComplete.Remove(this, &EtDeadDissolveAgent::LoadDone);
    }
}

}  // namespace xgame::XGame::Scene
