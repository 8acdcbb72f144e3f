#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/frame/DrawItem.h"
#include "engine/render/frame/DrawSource.h"
#include "engine/world/Component.h"

namespace engine {

/// The base of components that cameras draw with materials.
class Renderer : public Component, private DrawSource {
public:
    using Materials = std::vector<Ref<Material>>;

    static void Describe(TypeBuilder<Renderer>& type);

    /// The materials as they are, which other renderers may use too.
    const Materials& GetSharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(const Materials& materials) { m_Materials = materials; }
    Ref<Material> GetSharedMaterial() const;
    void SetSharedMaterial(const Ref<Material>& material);

    /// This renderer's own materials: asking replaces each shared one with a copy, once. Those that
    /// are set here count as its own.
    const Materials& GetMaterials();
    void SetMaterials(const Materials& materials) { m_Materials = m_Own = materials; }
    Ref<Material> GetMaterial();
    void SetMaterial(const Ref<Material>& material);

    /// In the world.
    Bounds GetBounds() const;

    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// Which of `Lighting`'s lightmaps holds this renderer's baked light, and where in it.
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    /// Whether the world's fog falls on what it draws. Components on its node switch it, as a water
    /// does with its own fog switch.
    bool isFogged = true;

protected:
    void OnEnable() override { SetListed(true); }
    void OnDisable() override { SetListed(false); }

    virtual Bounds GetLocalBounds() const = 0;
    /// Called when the renderer is in sight, with an item that holds its place, layer and order.
    virtual void AddItems(DrawList& list, DrawItem item) const = 0;
    /// What stands in for a missing material.
    virtual Ref<Material> GetDefaultMaterial() const { return nullptr; }

    static void AddItem(DrawList& list, DrawItem& item, const Ref<Material>& material);

private:
    void Collect(DrawList& list) final;

    Materials m_Materials;
    Materials m_Own;
};

}  // namespace engine
