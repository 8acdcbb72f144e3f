/*
 * Turns asset names into shared pending loaders and drives each one to completion, frame by frame.
 * A request is keyed by its resolved path and run as a routine that waits a frame, then for the
 * bundle, then for the read; at the end the bundle enters m_XAssetBundleMap and the loader leaves
 * m_AssetLoader. Later release passes give back the bundles that are no longer in use. A requested
 * clean-up waits until no loader is pending, then holds new loads back until it ends. OnWake has
 * to come before the first load, since it creates the bundle and download managers.
 */
#include "assets/AssetManager.h"

#include <algorithm>

#include "assets/download/BackgroundDownloadQueue.h"
#include "core/Service.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/content/LoadRequest.h"
#include "engine/content/Resources.h"
#include "engine/world/Time.h"
#include "engine/world/WorldMarshal.h"

namespace xgame::AssetManagement {
namespace {

using engine::Format;
using engine::LogError;

// Release passes run on frames whose count divides by 5, such as 5, 10 and 15.
constexpr int kFramesBetweenReleases = 5;

// The filter names the bundles to log, not those to leave out. While logging is enabled, no filter
// means that every bundle is logged, and a filter without names means that none is.
bool IsLogged(const XAssetBundle& bundle) {
    const auto& filter = AssetManager::s_UnLogFilter;
    return AssetManager::s_LogEnabled &&
           (!filter || std::ranges::count(*filter, bundle.bundleName) > 0);
}

}  // namespace

AssetManager& AssetManager::Instance() {
    return Service<AssetManager>::Get({"AssetManager"});
}

std::shared_ptr<AssetInternalLoader> AssetInternalLoader::Get(const std::string& assetName,
                                                              const engine::TypeInfo& type) {
    return AssetManager::Instance().LoadBundleAsset(assetName, type);
}

// Unlike Get, this neither enters the loader among the pending ones nor starts a routine for it,
// so the manager's frame step does not advance it. The name is passed on as given, without being
// resolved to a path.
std::shared_ptr<AssetInternalLoader> AssetInternalLoader::Make(const std::string& assetName,
                                                               const engine::TypeInfo& type) {
    return std::make_shared<AssetInternalLoader>(assetName, type,
                                                 AssetManager::Instance().GetLoadServices());
}

std::shared_ptr<AssetFileThreadDownloader> AssetFileThreadDownloader::Get(
    const std::string& assetPath, const std::string& downloadPath, std::string md5,
    std::string version, float timeout, int priority) {
    return AssetManager::Instance().GetDownloadManager().GetFileDownloader(
        assetPath, downloadPath, std::move(md5), std::move(version), timeout, priority);
}

std::shared_ptr<AssetFileThreadDownloader> AssetBundleDownloader::GetListedBundle(
    const std::string& bundleName, int priority, int topMark) {
    return AssetManager::Instance().GetDownloadManager().GetListedBundle(bundleName, priority,
                                                                         topMark);
}

}  // namespace xgame::AssetManagement

xgame::BackgroundDownloadQueue& xgame::BackgroundDownloadQueue::Instance() {
    return AssetManagement::AssetManager::Instance()
        .GetNode()
        .GetOrAddComponent<BackgroundDownloadQueue>();
}

namespace xgame::AssetManagement {

// Works on either side of OnWake: managers that exist get the new options here, and otherwise
// OnWake hands them over. The options are stored first because ReadConvert passes them on together
// with the table.
void AssetManager::Initialize(std::shared_ptr<AssetLoaderOptions> options) {
    m_AssetLoaderOptions = std::move(options);
    if (m_Downloads) m_Downloads->SetOptions(m_AssetLoaderOptions);
    ReadConvert(ConvertStruct::kFileName);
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
    // Names that resolve to the same path share one pending loader. It keeps the type of the first
    // request; the type of a later one is not looked at.
    if (m_AssetLoader.contains(path)) return m_AssetLoader.at(path);
    if (m_AssetLoaderOptions->IsEditorLoad(assetName)) {
        LogError("不在编辑器模式使用了编辑器加载  assetPath=" + path);
        return nullptr;
    }
    const auto loader = std::make_shared<AssetInternalLoader>(path, type, GetLoadServices());
    loader->m_AwaitsCompletion = true;
    // Complete looks the loader up by its asset name, so the key has to be the path that the
    // loader was made with.
    m_AssetLoader.emplace(path, loader);
    m_Loads.Start(*this, Load(loader));
    return loader;
}

// Only bundles held in the map can be given back. One whose load has not completed yet, or that a
// release pass has dropped, has no entry, and the call ends with an error in the log.
void AssetManager::UnloadAsset(const std::string& assetName) {
    const std::string bundle = m_AssetLoaderOptions->GetAssetBundleName(assetName);
    if (m_XAssetBundleMap.contains(bundle)) return m_Bundles->UnloadAssetBundle(bundle);
    LogError(Format(
        "AssetManager::UnloadAsset m_XAssetBundleMap not exist assetName={0} assetBundleName={1}",
        assetName, bundle));
}

engine::Ref<engine::Object> AssetManager::GetCacheObject(const std::string& assetName) {
    return AssetCache::GetCacheRawObject(assetName);
}

std::string AssetManager::GetConvertPath(const std::string& path) const {
    const auto found = m_ConvertFiles->find(path);
    return found != m_ConvertFiles->end() ? found->second.cPath : "";
}

void AssetManager::ReadConvert(const std::string& fileName) {
    std::string error;
    const std::string text =
        XFileUtility::ReadStreamingFile(AssetDefine::BuildinAssetPath() + fileName, error);
    // The table is replaced as a whole and not edited, so a holder of the former one keeps it
    // unchanged until SetSources hands over the new one.
    m_ConvertFiles = std::make_shared<ConvertStruct::Table>(
        ConvertStruct::ParseTable(error.empty() ? text : ""));
    if (m_Bundles) m_Bundles->SetSources(GetBundleSources());
}

engine::Routine AssetManager::UnloadUnusedAssets(bool) {
    if (IsStartUnloadUnusedCoroutine()) co_return;
    // Kept in a member because IsStartUnloadUnusedCoroutine judges by it whether a run is under
    // way, which is what turns a second request back.
    m_Unloading = UnloadUnusedAssetsCoroutine();
    co_await StartRoutine(m_Unloading);
}

std::string AssetManager::GetAssetBundleHash(const std::string& bundle) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : Options().GetAssetBundleHash(bundle)) {
        // The high half of the byte comes first, and leading zeros are kept: 58 gives 3 and 10, so
        // "3a", and 5 gives "05".
        text += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    }
    return text;
}

void AssetManager::OnWake() {
    m_Bundles = GetNode().GetOrAddComponent<AssetBundleManager>();
    m_Downloads = GetNode().GetOrAddComponent<AssetDownloadManager>();
    m_Downloads->SetOptions(m_AssetLoaderOptions);
    AssetFileDownloadQueue::s_Downloads = m_Downloads;
    // Has to follow the creation of m_Downloads, which is one of the sources.
    m_Bundles->SetSources(GetBundleSources());
    AssetBundleManager::s_OnLoadComplete.Add(this, &AssetManager::OnAssetBundleLoadComplete);
    AssetBundleManager::s_OnUnLoadComplete.Add(this, &AssetManager::OnAssetBundleUnLoadComplete);
}

void AssetManager::OnFrame() {
    // Releasing comes before the loads advance, so a bundle that enters the map in this frame is
    // not weighed until a later one. That gives whoever waited for the asset time to take a
    // reference.
    if (engine::Time::FrameCount() % kFramesBetweenReleases == 0) UpdateUnloading();
    m_Loads.Step();
}

void AssetManager::UpdateUnloading() {
    for (auto held = m_XAssetBundleMap.begin(); held != m_XAssetBundleMap.end();) {
        // A bundle that is reading an asset for someone is in use until the asset arrives.
        const bool isInUse = held->second->rawReferenceCount > 0 || held->second->isAssetLoading;
        if (!isInUse) m_Bundles->UnloadAssetBundle(held->first);
        // The entry is erased only after the bundle manager has been called with its key, and the
        // walk goes on from the iterator that erase returns.
        held = isInUse ? std::next(held) : m_XAssetBundleMap.erase(held);
    }
}

// The loader is taken by value, so the routine keeps it alive even if the requester lets go of it.
// Both the bundle stage and the read stage can be skipped, and the routine still goes on to
// Complete, so that a waiting caller is released after a failure too.
engine::Routine AssetManager::Load(std::shared_ptr<AssetInternalLoader> loader) {
    // Whoever asks for it in this frame still sets how it loads.
    co_await NextLoadFrame();
    if (loader->RequestBundle()) {
        // Tried before the first wait, so a bundle that is already at hand costs no extra frame.
        while (!loader->TakeBundle()) {
            loader->ReportProgress();
            co_await NextLoadFrame();
        }
    }
    if (loader->StartReading()) {
        // At least one frame passes between starting a read and finishing it, even if the read is
        // over at once.
        do {
            loader->ReportProgress();
            co_await NextLoadFrame();
        } while (!loader->IsReadOver());
        loader->FinishReading();
    }
    loader->ReportProgress();
    Complete(*loader);
}

engine::Routine AssetManager::NextLoadFrame() {
    // The wait comes before the test, so a load gives up at least one frame per call, and more for
    // as long as a clean-up is running.
    do co_await engine::NextFrame();
    while (IsUnloadingUnusedAssets());
}

void AssetManager::Complete(AssetInternalLoader& loader) {
    // A load that failed before its read began leaves no bundle to hold. One that failed during
    // the read does, and its bundle must enter the map for a release pass to give it back.
    if (loader.GetError().empty() || loader.HasStartedReading()) HoldBundleOf(loader);
    // Forgotten first, so that a request from inside the completion is a new one.
    const auto pending = m_AssetLoader.find(loader.GetAssetName());
    // The entry under this path may belong to another loader, so it is erased only if it is this
    // very one.
    if (pending != m_AssetLoader.end() && pending->second.get() == &loader)
        m_AssetLoader.erase(pending);
    loader.Complete();
}

void AssetManager::HoldBundleOf(const AssetInternalLoader& loader) {
    const auto& bundle = loader.GetXAssetBundle();
    if (bundle && !bundle->bundleName.empty()) {
        // If the bundle is already held, emplace leaves that entry alone; several assets from one
        // bundle share a single entry.
        m_XAssetBundleMap.emplace(bundle->bundleName, bundle);
    } else if (bundle || !loader.isEditor) {
        const char* format = bundle ? "AssetManager::UpdateLoading() key={0} "
                                      "loader.XAssetBundle.BundleName is null loader={1}"
                                    : "key={0} m_XAssetBundle is null loader={1}";
        engine::LogWarning(Format(format, loader.GetAssetName(), loader.ToString()));
    }
}

engine::Routine AssetManager::UnloadUnusedAssetsCoroutine() {
    // Must be false during the wait below. Otherwise the pending loads would stand still for this
    // routine while it waits for them, and neither would ever go on.
    m_IsUnloadingAssets = false;
    while (!m_AssetLoader.empty()) co_await engine::NextFrame();
    // A failure in here is only logged; the engine's own unloading still follows.
    if (!engine::Guarded([this] { m_Bundles->UnloadUnusedObject(); })) {
        XLogger::DEBUG("AssetManager::UnloadUnusedAssetsCoroutine()卸载报错导致崩溃");
    }
    XLogger::DebugFormat(
        "<color=#3EFF00FF>AssetManager::UnloadUnusedAssetsCoroutine() start. {0}</color>",
        m_AssetLoader.size());
    // From here on loads stand still, including those that the callbacks request. The flag is not
    // cleared at the end: IsUnloadingUnusedAssets also asks whether the routine is still running,
    // and the next run resets it.
    m_IsUnloadingAssets = true;
    gcBeforeAction.CallEachGuarded();
    co_await engine::Resources::UnloadUnusedAssets();
    XLogger::DEBUG("<color=#3EFF00FF>AssetManager::UnloadUnusedAssetsCoroutine() end.</color>");
    gcAfterAction.CallEachGuarded();
}

void AssetManager::OnAssetBundleLoadComplete(XAssetBundle& bundle) {
    if (!IsLogged(bundle)) return;
    XLogger::DebugFormat("<color=#7CCEFFFF>AssetManager::OnAssetBundleLoadComplete : {0}</color>",
                         bundle.bundleName);
}

void AssetManager::OnAssetBundleUnLoadComplete(XAssetBundle& bundle) {
    // Counted before the log filter is asked, so the count includes bundles that are not logged.
    ++m_UnloadBundleCount;
    if (!IsLogged(bundle)) return;
    XLogger::DebugFormat("<color=#FF7CEBFF>AssetManager::OnAssetBundleUnLoadComplete : {0}</color>",
                         bundle.bundleName);
}

}  // namespace xgame::AssetManagement
