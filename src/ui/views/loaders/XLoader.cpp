/*
 * Obtains a template and keeps one clone of it, held in render. StartLoad begins an asset load and
 * subscribes OnLoaded, which stores the raw object as m_Template and calls the virtual
 * OnLoadComplete; there the clone is made, announced through onCreateRenderer and then refreshed.
 * m_Loader marks the current load, and DropLoader both clears it and unsubscribes.
 */
#include "ui/views/loaders/XLoader.h"

#include "assets/AssetUtility.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/lists/ListEvents.h"

namespace xgame::XGUI {

using AssetManagement::AssetCache;
using AssetManagement::AssetInternalLoader;
using AssetManagement::AssetUtility;
using engine::SceneNode;

void XLoader::LoaderItemRenderer::Describe(engine::TypeBuilder<LoaderItemRenderer>& type) {
    type.Property<&LoaderItemRenderer::GetInstanceID>("instanceID")
        .Property<&LoaderItemRenderer::GetSceneNode>("sceneNode")
        .Property<&LoaderItemRenderer::GetTransform>("transform")
        .Method<&LoaderItemRenderer::SetData>("SetData(sceneNode)")
        .Method<&LoaderItemRenderer::Destroy>("Destroy");
}

void XLoader::LoaderItemRenderer::SetData(SceneNode& node) {
    // Stored as a number, so it can still be read once the node is gone.
    m_InstanceID = node.GetInstanceID();
    m_SceneNode = &node;
    m_Transform = &node.GetTransform();
}

void XLoader::LoaderItemRenderer::Destroy() {
    if (m_SceneNode) engine::Destroy(m_SceneNode);
}

void XLoader::Describe(engine::TypeBuilder<XLoader>& type) {
    type.Stored<&XLoader::m_Template>("m_Template")
        .Stored<&XLoader::m_TemplateAsset>("m_TemplateAsset")
        .Field<&XLoader::onCreateRenderer>("onCreateRenderer")
        .Field<&XLoader::onUpdateRendererLua>("onUpdateRendererLua")
        .Field<&XLoader::render>("render")
        .Property<&XLoader::GetTemplateAsset, &XLoader::SetTemplateAsset>("templateAsset")
        .Method<&XLoader::StartLoad>("StartLoad")
        .Method<&XLoader::ForceRefresh>("ForceRefresh");
}

void XLoader::StartLoad() {
    if (m_TemplateAsset.empty() || m_Template || m_Loader) return;
    // The name is read here, so a later SetTemplateAsset does not alter a load under way. A null
    // loader leaves nothing pending, and StartLoad can be called again.
    m_Loader = AssetUtility::LoadAsset<SceneNode>(m_TemplateAsset);
    if (m_Loader) m_Loader->onComplete.Add(this, &XLoader::OnLoaded);
}

void XLoader::ForceRefresh() {
    if (render) GuardListEvent([&] { onUpdateRendererLua(); });
}

void XLoader::ClearEvent() {
    XView::ClearEvent();
    onCreateRenderer.Clear();
    onUpdateRendererLua.Clear();
}

void XLoader::SetTemplateAsset(const std::optional<std::string>& name) {
    m_TemplateAsset = name.value_or("");
}

void XLoader::OnLoadComplete() {
    // Also reached after a failed load, with m_Template still null; dropping the loader first is
    // what lets StartLoad try again.
    DropLoader();
    if (!m_Template) return;
    render = std::make_shared<LoaderItemRenderer>();
    const auto instance = m_Template->Clone(&GetTransform());
    render->SetData(*instance);
    // The lambda holds its own reference, so the item lasts through the call even if a listener
    // replaces render.
    GuardListEvent([&, created = render] { onCreateRenderer(created); });
    ForceRefresh();
}

void XLoader::OnDestroy() {
    DropLoader();
    ClearEvent();
    render = nullptr;
    // Only a cached raw object is given back as an asset; any other template is left alone.
    if (m_Template && AssetCache::ContainsRawObject(*m_Template)) {
        AssetUtility::DestroyAsset(std::exchange(m_Template, nullptr));
        m_TemplateAsset.clear();
    }
    XView::OnDestroy();
}

void XLoader::DropLoader() {
    // The local reference keeps the loader alive while its listener is removed.
    if (const auto loader = std::exchange(m_Loader, nullptr)) loader->onComplete.RemoveAll(this);
}

void XLoader::OnLoaded(AssetInternalLoader& loader) {
    // An earlier listener of the same load may have torn this view down.
    if (&loader != m_Loader.get()) return;
    if (loader.GetError().empty()) m_Template = loader.GetRawObject<SceneNode>();
    OnLoadComplete();
}

}  // namespace xgame::XGUI
