/*
 * Decides whether a renderer is drawn for a given list, and looks after its materials. Collecting
 * tests layer and bounds, then hands a filled item to the derived class, which passes it to
 * `AddItem` with each material. `m_Materials` is what gets drawn; `m_Own` remembers which of those
 * belong to this renderer, so that they are not copied again.
 */
#include "engine/render/components/Renderer.h"

#include <algorithm>

#include "engine/render/frame/DrawList.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Stored<&Renderer::m_Materials>("materials")
        .StoredField<&Renderer::sortingOrder>("sortingOrder")
        .StoredField<&Renderer::maskInteraction>("maskInteraction")
        .StoredField<&Renderer::lightmapIndex>("lightmapIndex")
        .StoredField<&Renderer::lightmapScaleOffset>("lightmapScaleOffset")
        .Property<&Renderer::GetSharedMaterials, &Renderer::SetSharedMaterials>("sharedMaterials")
        .Property<&Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial")
        .Property<&Renderer::GetMaterials, &Renderer::SetMaterials>("materials")
        .Property<&Renderer::GetMaterial, &Renderer::SetMaterial>("material")
        .Property<&Renderer::GetBounds>("bounds");
}

Ref<Material> Renderer::GetSharedMaterial() const {
    return !m_Materials.empty() && m_Materials.front() ? m_Materials.front() : GetDefaultMaterial();
}

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
    if (m_Materials.empty()) m_Materials.emplace_back();
    m_Materials.front() = material;
}

const Renderer::Materials& Renderer::GetMaterials() {
    // Writes the default into a missing first slot, so that it too is copied below and not changed
    // for everyone.
    if (const auto first = GetSharedMaterial()) SetSharedMaterial(first);
    for (Ref<Material>& material : m_Materials) {
        // `m_Own` stays as it was during the loop, so one shared material in two slots becomes two
        // separate copies. Empty slots stay empty.
        if (material && std::ranges::count(m_Own, material) == 0) material = material->Copy();
    }
    m_Own = m_Materials;
    return m_Materials;
}

Ref<Material> Renderer::GetMaterial() {
    // The call makes the copies first, so the front read afterwards is already this renderer's
    // own.
    return GetMaterials().empty() ? nullptr : m_Materials.front();
}

void Renderer::SetMaterial(const Ref<Material>& material) {
    // Must come before the front is replaced, or the old material could no longer be found and
    // would still count as owned.
    if (!m_Materials.empty()) std::erase(m_Own, m_Materials.front());
    SetSharedMaterial(material);
    m_Own.push_back(material);
}

Bounds Renderer::GetBounds() const {
    return GetLocalBounds().Transformed(GetTransform().GetLocalToWorld());
}

void Renderer::AddItem(DrawList& list, DrawItem& item, const Ref<Material>& material) {
    item.material = material.Get();
    // The item is reused between calls, so material and queue are both set each time, even for a
    // missing material.
    item.queue = material ? material->GetRenderQueue() : RenderQueue::kTransparent;
    list.Add(item);
}

void Renderer::Collect(DrawList& list) {
    const int layer = GetNode().GetLayer();
    // The layer test needs no matrices, so it spares hidden renderers the work on their bounds.
    if (list.IsOverlay() || !list.Shows(layer)) return;
    const Bounds bounds = GetBounds();
    if (!list.Sees(bounds)) return;
    AddItems(list, {.matrix = GetTransform().GetLocalToWorld(),
                    .lightmapIndex = lightmapIndex,
                    .lightmapScaleOffset = lightmapScaleOffset,
                    .isFogged = isFogged,
                    .maskInteraction = maskInteraction,
                    .layer = layer,
                    .sortingOrder = sortingOrder,
                    .sortPoint = bounds.center});
}

}  // namespace engine
