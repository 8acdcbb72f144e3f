/*
 * Puts one instance of the named asset under the component's node, from the pool if it can and
 * from a load otherwise. `LoadPreset` either finds a parked instance and goes straight to
 * `InitSceneNode`, or subscribes `LoadDone`, which clones the asset and then goes the same way.
 * `Clear` undoes both cases; it runs before a name change and on destruction, so the old load or
 * instance is gone before another is begun.
 */
#include "assets/PresetLoader.h"

#include "assets/AssetUtility.h"
#include "assets/pools/GopManager.h"
#include "core/nodes/EngineExtension.h"
#include "core/nodes/XSortingOrder.h"
#include "core/quality/QualityCtrlUtilty.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

using namespace AssetManagement;
using engine::SceneNode;
using XGUI::XSortingOrder;

void PresetLoader::Describe(engine::TypeBuilder<PresetLoader>& type) {
    using P = PresetLoader;
    type.Stored<&P::m_AssetName>("m_AssetName")
        .Stored<&P::completeDisabled>("m_CompleteDisabled")
        .Stored<&P::sortingOrder>("m_sortingOrder")
        .Stored<&P::isUI>("m_isUI")
        .StoredField<&P::layer>("layer")
        .StoredField<&P::isSrollMask>("isSrollMask")
        .StoredField<&P::isControl>("isControl")
        .StoredField<&P::isPool>("isPool")
        .StoredField<&P::ctrlQuality>("ctrlQuality")
        .StoredField<&P::presetRotation>("preset_rotation")
        .StoredField<&P::presetPosition>("preset_position")
        .StoredField<&P::presetScale>("preset_scale")
        .Property<&P::GetAssetName, &P::SetAssetName>("assetName")
        .Property<&P::GetLoadSceneNode>("loadSceneNode")
        .Field<&P::onComplete>("onComplete")
        .Field<&P::completeDisabled>("completeDisabled")
        .Field<&P::sortingOrder>("sortingOrder")
        .Field<&P::isUI>("isUI")
        .Method<&P::Clear>("Clear");
}

void PresetLoader::SetAssetName(std::optional<std::string> name) {
    // A missing name counts as an empty one. Setting the current name again does nothing, not even
    // retry a failed load.
    if (name.value_or("") == m_AssetName) return;
    // Must come before the new name is stored: `Clear` returns the instance to the pool under the
    // old one.
    Clear();
    m_AssetName = name.value_or("");
    if (!m_IsStart) return;
    m_NeedOnEnableLoad = !GetNode().IsActiveInHierarchy();
    if (!m_NeedOnEnableLoad) LoadPreset();
}

void PresetLoader::Clear() {
    // Only this object's listener goes; other users of the shared loader still get their
    // completion.
    if (const auto loader = std::exchange(m_Loader, nullptr)) loader->onComplete.RemoveAll(this);
    const auto instance = std::exchange(m_InstanceSceneNode, nullptr);
    if (!instance) return;
    SceneNodePool* pool = FindPool();
    pool ? pool->Release(instance, std::string(m_AssetName)) : AssetUtility::DestroyAsset(instance);
}

void PresetLoader::OnStart() {
    m_IsStart = true;
    LoadPreset();
}

void PresetLoader::OnEnable() {
    // The flag is set only by a rename while the node is inactive, so an ordinary enable, or the
    // first one before `OnStart`, loads nothing.
    if (std::exchange(m_NeedOnEnableLoad, false) && !m_InstanceSceneNode) LoadPreset();
}

void PresetLoader::OnDestroy() {
    Clear();
    onComplete.Clear();
}

void PresetLoader::LoadPreset() {
    if (m_AssetName.empty()) return;
    if (SceneNodePool* pool = FindPool()) m_InstanceSceneNode = pool->Get(m_AssetName);
    // A parked instance completes at once, so `onComplete` can fire before `SetAssetName` returns.
    if (m_InstanceSceneNode) return InitSceneNode();
    m_Loader = AssetUtility::LoadAsset<SceneNode>(m_AssetName);
    if (m_Loader) m_Loader->onComplete.Add(this, &PresetLoader::LoadDone);
}

void PresetLoader::LoadDone(AssetInternalLoader& load) {
    // An earlier listener of the same load may have cleared or renamed this loader.
    if (&load != m_Loader.get()) return;
    m_Loader = nullptr;
    // A failed load ends here, without `onComplete`.
    if (!load.GetError().empty()) return;
    m_InstanceSceneNode = load.Instantiate<SceneNode>(&GetTransform());
    InitSceneNode();
}

void PresetLoader::InitSceneNode() {
    if (m_InstanceSceneNode) Place(*m_InstanceSceneNode);
    ApplySortingOrder();
    onComplete();
}

void PresetLoader::Place(SceneNode& instance) {
    engine::Transform& transform = instance.GetTransform();
    transform.SetParent(&GetTransform(), false);
    transform.SetLocalScale(presetScale);
    transform.SetLocalPosition(presetPosition);
    transform.SetLocalEulerAngles(presetRotation);
    // A layer that the game has not named is logged, and the instance is shown all the same.
    if (layer != Layer::None) {
        engine::Guarded(
            [&] { EngineExtension::SetLayer(transform, engine::NameOf(layer), false); });
    }
    // Placed and active before the quality step, which scales only the particle systems that
    // are active in the hierarchy.
    instance.SetActive(true);
    if (ctrlQuality) QualityCtrlUtilty::MyEffectCtrl(instance);
    if (isSrollMask) {
        for (auto* particles : instance.GetComponentsInChildren<engine::ParticleSystem>()) {
            particles->maskInteraction = engine::MaskInteraction::VisibleInside;
        }
    }
    // Last, because an inactive node would make the instance inactive in the hierarchy for the
    // steps above.
    if (completeDisabled) GetNode().SetActive(false);
}

void PresetLoader::ApplySortingOrder() {
    auto* order = GetNode().GetComponent<XSortingOrder>();
    // An `XSortingOrder` that is already there keeps its own settings, so later changes to
    // `sortingOrder` or `isUI` do not reach it from here.
    if (!order) {
        order = &GetNode().AddComponent<XSortingOrder>();
        order->SetIsUI(isUI);
        order->SetSortingOrder(sortingOrder);
    }
    order->UpdateSortingOrder();
}

// Null when pooling is off, no manager exists or it gives no such pool; callers then clone and
// destroy.
SceneNodePool* PresetLoader::FindPool() const {
    GopManager* pools = isPool ? GopManager::Instance() : nullptr;
    return pools ? pools->TryGet(GopManager::UIPresetLoader) : nullptr;
}

}  // namespace xgame
