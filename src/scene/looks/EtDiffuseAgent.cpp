/*
 * Writes a scene's back-light profile into a renderer's shared material and can undo it.
 * SetRenderer collects the profiles, Apply picks one by scene name, and Set saves the current
 * values in a new DiffuseData component before ChangeDiffuse overwrites them. Restore writes that
 * record back and destroys it. Because the material is shared, other renderers using it show the
 * change too.
 */
#include "scene/looks/EtDiffuseAgent.h"

#include <algorithm>

#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/looks/DiffuseData.h"

namespace xgame::XGame::Scene {

using engine::Ref;

void EtDiffuseAgent::Describe(engine::TypeBuilder<EtDiffuseAgent>& type) {
    using A = EtDiffuseAgent;
    type.Constructor<>()
        .Property<&A::GetRenderer, &A::SetRenderer>("renderer")
        .Property<&A::GetDiffuseConfig>("diffuse_config")
        .Method<&A::Apply>("Appy(scenename)")
        .Method<&A::Had>("Had(scenename)")
        .Method<&A::Set>("Set(changeToData)")
        .Method<&A::ChangeDiffuse>("ChangeDiffuse(data)")
        .Method<&A::Restore>("Restore");
}

void EtDiffuseAgent::SetRenderer(const Ref<engine::SkinnedMeshRenderer>& renderer) {
    if (renderer == m_Renderer) return;
    m_Renderer = renderer;
    m_DiffuseConfig.clear();
    if (!renderer) return;
    for (DiffuseData* data : renderer->GetNode().GetComponents<DiffuseData>()) {
        m_DiffuseConfig.emplace_back(data);
    }
}

bool EtDiffuseAgent::Apply(const std::string& scenename) {
    if (scenename.empty()) return false;
    // Walks a copy, so the loop and its reference do not depend on the member list staying
    // unchanged while Set runs.
    for (const auto& data : std::vector(m_DiffuseConfig)) {
        if (data && data->scene == scenename) {
            Set(data);
            return true;
        }
    }
    return false;
}

bool EtDiffuseAgent::Had(const std::string& scenename) const {
    return std::ranges::any_of(m_DiffuseConfig, [&](const Ref<DiffuseData>& data) {
        return data && data->scene == scenename;
    });
}

void EtDiffuseAgent::Set(const Ref<DiffuseData>& changeToData) {
    if (!changeToData || !m_Renderer) return;
    engine::Transform* parent = m_Renderer->GetTransform().GetParent();
    // On the parent, the record is not among the components that SetRenderer collects from the
    // renderer's node. Without a parent it shares that node, and only its scene name, kOldDiffuse,
    // tells it from a profile.
    engine::SceneNode& holder = parent ? parent->GetNode() : m_Renderer->GetNode();
    auto& record = holder.AddComponent<DiffuseData>();
    record.scene = kOldDiffuse;
    m_OldDiffuse = record;
    const auto material = m_Renderer->GetSharedMaterial();
    // Has to happen before ChangeDiffuse overwrites the values. A material without back-light
    // properties leaves the record at its defaults, and ChangeDiffuse then writes nothing to it
    // either.
    if (material && DiffuseData::HasDiffuse(*material)) record.ReadFrom(*material);
    ChangeDiffuse(changeToData);
}

void EtDiffuseAgent::ChangeDiffuse(const Ref<DiffuseData>& data) {
    if (!data || !m_Renderer) return;
    const auto material = m_Renderer->GetSharedMaterial();
    if (material && DiffuseData::HasDiffuse(*material)) data->ApplyTo(*material);
}

void EtDiffuseAgent::Restore() {
    if (m_DiffuseConfig.empty()) return;
    // The member is emptied as the record is taken, so a second Restore has nothing to write back
    // or destroy.
    if (const auto old = std::exchange(m_OldDiffuse, nullptr)) {
        ChangeDiffuse(old);
        engine::Destroy(old);
    }
    // From here Apply returns false. Setting the same renderer again does not bring the profiles
    // back, since SetRenderer returns early for it.
    m_DiffuseConfig.clear();
}

}  // namespace xgame::XGame::Scene
