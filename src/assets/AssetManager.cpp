#include "assets/AssetManager.h"

#include <algorithm>

#include "assets/bundles/AssetBundleManager.h"
#include "assets/download/AssetDownloadManager.h"
#include "core/Service.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/content/LoadRequest.h"
#include "engine/content/Resources.h"
#include "engine/world/Time.h"

namespace xgame::AssetManagement {
namespace {

using engine::Format;
using engine::LogError;

constexpr int kFramesBetweenReleases = 5;

bool IsLogged(const XAssetBundle& bundle) {
    const auto& filter = AssetManager::UnLogFilter;
    return AssetManager::LogEnabled &&
           (!filter || std::ranges::count(*filter, bundle.BundleName) > 0);
}

}  // namespace

AssetManager& AssetManager::Instance() {
    return Service<AssetManager>::Get({"AssetManager"});
}

void AssetManager::Initialize(std::shared_ptr<AssetLoaderOptions> options) {
    m_AssetLoaderOptions = std::move(options);
    ReadCOnvert(ConvertStruct::kFileName);
}

std::shared_ptr<AssetInternalLoader> AssetManager::LoadBundleAsset(const std::string& assetName,
                                                                   const engine::TypeInfo& type) {
    if (assetName.empty()) {
        LogError("AssetManager::LoadBundleAsset is IsNullOrEmpty assetName=");
        return nullptr;
    }
    m_AssetLoaderOptions->RecordAsset(assetName);
    const std::string path = m_AssetLoaderOptions->GetAssetPathAtName(assetName);
    if (path.empty()) {
        LogError(Format(
            "AssetManager::LoadBundleAsset is IsNullOrEmpty 资源不存在 assetName={0} type={1}",
            assetName, type.ShortName()));
        return nullptr;
    }
    if (m_AssetLoader.contains(path)) return m_AssetLoader.at(path);
    if (m_AssetLoaderOptions->IsEditorLoad(assetName)) {
        LogError("不在编辑器模式使用了编辑器加载  assetPath=" + path);
        return nullptr;
    }
    const auto loader = std::make_shared<AssetInternalLoader>(path, type);
    loader->m_AwaitsCompletion = true;
    m_AssetLoader.emplace(path, loader);
    return loader;
}

void AssetManager::UnloadAsset(const std::string& assetName) {
    const std::string bundle = m_AssetLoaderOptions->GetAssetBundleName(assetName);
    if (m_XAssetBundleMap.contains(bundle))
        return AssetBundleManager::Instance().UnloadAssetBundle(bundle);
    LogError(Format(
        "AssetManager::UnloadAsset m_XAssetBundleMap not exist assetName={0} assetBundleName={1}",
        assetName, bundle));
}

engine::Ref<engine::Object> AssetManager::GetCacheObject(const std::string& assetName) {
    return AssetCache::GetCacheRawObject(assetName);
}

std::string AssetManager::GetConvertPath(const std::string& path) const {
    const auto found = m_ConvertFiles.find(path);
    return found != m_ConvertFiles.end() ? found->second.c_path : "";
}

void AssetManager::ReadCOnvert(const std::string& fileName) {
    std::string error;
    const std::string text =
        XFileUtility::ReadStreamingFile(AssetDefine::BuildinAssetPath() + fileName, error);
    m_ConvertFiles = ConvertStruct::ParseTable(error.empty() ? text : "");
}

engine::Routine AssetManager::UnloadUnusedAssets(bool) {
    if (IsStartUnloadUnusedCoroutine()) co_return;
    m_Unloading = UnloadUnusedAssetsCoroutine();
    co_await StartRoutine(m_Unloading);
}

bool AssetManager::IsNeedDownloadAssetBundle(const std::string& bundle) {
    return !engine::FileExists(Options().GetAssetDownloadSavePath(bundle)) &&
           !Options().GetAssetBundleIsBuildin(bundle);
}

AssetManager::Names AssetManager::GetNeedDownloadAssetBundle(const std::string& bundle) {
    Names names = Options().GetAssetBundleDependence(bundle);
    names.insert(names.begin(), bundle);
    std::erase_if(names,
                  [](auto& name) { return name.empty() || !IsNeedDownloadAssetBundle(name); });
    return names;
}

AssetManager::Names AssetManager::GetNeedDownloadAssetBundleByAssetName(
    const std::string& assetName) {
    return GetNeedDownloadAssetBundle(Options().GetAssetBundleName(assetName));
}

std::string AssetManager::GetAssetBundleHash(const std::string& bundle) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : Options().GetAssetBundleHash(bundle)) {
        text += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    }
    return text;
}

void AssetManager::OnWake() {
    GetNode().GetOrAddComponent<AssetBundleManager>();
    GetNode().GetOrAddComponent<AssetDownloadManager>();
    AssetBundleManager::onLoadComplete.Add(this, &AssetManager::OnAssetBundleLoadComplete);
    AssetBundleManager::onUnLoadComplete.Add(this, &AssetManager::OnAssetBundleUnLoadComplete);
}

void AssetManager::OnFrame() {
    if (engine::Time::FrameCount() % kFramesBetweenReleases == 0) UpdateUnloading();
    if (!m_AssetLoader.empty() && !IsUnloadUnusedAssetsing()) UpdateLoading();
}

void AssetManager::UpdateUnloading() {
    for (auto held = m_XAssetBundleMap.begin(); held != m_XAssetBundleMap.end();) {
        // A bundle that is reading an asset for someone is in use until the asset arrives.
        const bool isInUse = held->second->RawReferenceCount > 0 || held->second->IsAssetLoading;
        if (!isInUse) AssetBundleManager::Instance().UnloadAssetBundle(held->first);
        held = isInUse ? std::next(held) : m_XAssetBundleMap.erase(held);
    }
}

void AssetManager::UpdateLoading() {
    // A copy: a load that a callback asks for joins in the next frame.
    const auto pending = m_AssetLoader.values_container();
    for (const auto& [path, loader] : pending) {
        loader->Update();
        if (loader->onProgress) loader->onProgress.CallEachGuarded(loader->GetProgress());
    }
    for (const auto& [path, loader] : pending) {
        if (!loader->IsDone()) continue;
        if (loader->GetError().empty() || loader->m_AsyncOperation) HoldBundleOf(*loader);
        // Forgotten first, so that a request from inside the completion is a new one.
        m_AssetLoader.erase(path);
        loader->Complete();
    }
}

void AssetManager::HoldBundleOf(const AssetInternalLoader& loader) {
    const auto& bundle = loader.GetXAssetBundle();
    if (bundle && !bundle->BundleName.empty()) {
        m_XAssetBundleMap.emplace(bundle->BundleName, bundle);
    } else if (bundle || !loader.isEditor) {
        const char* format = bundle ? "AssetManager::UpdateLoading() key={0} "
                                      "loader.XAssetBundle.BundleName is null loader={1}"
                                    : "key={0} m_XAssetBundle is null loader={1}";
        engine::LogWarning(Format(format, loader.GetAssetName(), loader.ToString()));
    }
}

engine::Routine AssetManager::UnloadUnusedAssetsCoroutine() {
    m_IsUnloadingAssets = false;
    while (!m_AssetLoader.empty()) co_await engine::NextFrame();
    if (!engine::Guarded([] { AssetBundleManager::Instance().UnloadUnusedObject(); })) {
        XLogger::DEBUG("AssetManager::UnloadUnusedAssetsCoroutine()卸载报错导致崩溃");
    }
    XLogger::DebugFormat(
        "<color=#3EFF00FF>AssetManager::UnloadUnusedAssetsCoroutine() start. {0}</color>",
        m_AssetLoader.size());
    m_IsUnloadingAssets = true;
    gcBeforeAction.CallEachGuarded();
    co_await engine::Resources::UnloadUnusedAssets();
    XLogger::DEBUG("<color=#3EFF00FF>AssetManager::UnloadUnusedAssetsCoroutine() end.</color>");
    gcAfterAction.CallEachGuarded();
}

void AssetManager::OnAssetBundleLoadComplete(XAssetBundle& bundle) {
    if (!IsLogged(bundle)) return;
    XLogger::DebugFormat("<color=#7CCEFFFF>AssetManager::OnAssetBundleLoadComplete : {0}</color>",
                         bundle.BundleName);
}

void AssetManager::OnAssetBundleUnLoadComplete(XAssetBundle& bundle) {
    ++m_UnloadBundleCount;
    if (!IsLogged(bundle)) return;
    XLogger::DebugFormat("<color=#FF7CEBFF>AssetManager::OnAssetBundleUnLoadComplete : {0}</color>",
                         bundle.BundleName);
}

}  // namespace xgame::AssetManagement
