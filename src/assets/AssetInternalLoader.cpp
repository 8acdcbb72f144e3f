/*
 * Carries one load from bundle request to callbacks, and answers questions about its progress and
 * downloads at any time between. The steps hand over through three members: the start time, the
 * bundle and the running read. Any step may set the error instead, which makes IsDone true and
 * turns the later starting steps away. The download figures come from the bundle service and the
 * options, and fall back to zero, empty or the last known value when those are absent.
 */
#include "assets/AssetInternalLoader.h"

#include <algorithm>

#include "assets/bundles/AssetBundleManager.h"
#include "core/XLogger.h"
#include "engine/base/Numbers.h"
#include "engine/content/AssetRequest.h"
#include "engine/content/Bundle.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame::AssetManagement {

using engine::Time;

void AssetInternalLoader::Describe(engine::TypeBuilder<AssetInternalLoader>& type) {
    using L = AssetInternalLoader;
    type.Factory<[](const std::string& name) {
            return Make(name, engine::TypeOf<engine::Object>());
        }>("assetName")
        .Factory<&L::Make>("assetName, type")
        .Property<&L::NonExist>("NonExist")
        .Function<&L::Get>("Get(assetName, type)")
        .Method<[](L& self, engine::Transform* parent) { return self.Instantiate(parent); }>(
            "Instantiate(parent)")
        .Property<&L::GetAssetName>("assetName")
        .Property<&L::GetXAssetBundle>("XAssetBundle")
        .Method<&L::ToString>("ToString")
        .Method<&L::ToString>("__tostring")
        .Property<&L::GetDownloadFiles>("downloadFiles")
        .Method<&L::IsDownloading>("IsDownloading")
        .Method<&L::GetTotalBytes>("GetTotalBytes")
        .Method<&L::GetDownloadTotalBytesSize>("GetDownloadTotalBytesSize")
        .Method<&L::GetDownloadReceivedBytesSize>("GetDownloadReceivedBytesSize")
        .Method<&L::GetNeedDownloadFileCount>("GetNeedDownloadFileCount")
        .Method<&L::GetDownloadReceivedFileCount>("GetDownloadReceivedFileCount")
        .Method<&L::GetSecondByte>("GetSecondByte")
        .Method<&L::GetCurDownloadFile>("GetCurDownloadFile")
        .Method<&L::GetDownLoaderInfo>("GetDownLoaderInfo")
        .Method<&L::GetDownLoaderSizeInfo>("GetDownLoaderSizeInfo")
        .Field<&L::onProgress>("onProgress")
        .Field<&L::onComplete>("onComplete")
        .Field<&L::isEditor>("IsEditor")
        .Field<&L::isSceneLoad>("isSceneLoad")
        .Field<&L::loadSceneMode>("loadSceneMode")
        .Field<&L::isPreLoad>("isPreLoad")
        .Field<&L::topMark>("topMark")
        .Field<&L::superTime>("superTime");
}

// The bundle name is worked out from the stored members, so `m_AssetName` and `m_Services` must
// stay declared before it. The type is held by reference and must outlive the loader.
AssetInternalLoader::AssetInternalLoader(std::string assetName, const engine::TypeInfo& type,
                                         LoadServices services)
    : m_AssetName(std::move(assetName)),
      m_Services(std::move(services)),
      m_AssetBundleName(m_Services.options ? m_Services.options->GetAssetBundleName(m_AssetName)
                                           : ""),
      m_AssetType(type),
      m_CreationTime(Time::RealNow()) {
    if (m_AssetName == NonExist) m_Error = NonExist;
}

AssetBundleManager* AssetInternalLoader::Bundles() const {
    return m_Services.bundles ? m_Services.bundles.Get() : nullptr;
}

// With `superTime` set, only time counts: 1 second into a load of 4 gives 0.25, whatever has been
// read. Otherwise bundles and reading weigh half each, so finished bundles and a half-done read
// give 0.75.
float AssetInternalLoader::GetProgress() const {
    if (IsDone()) return 1;
    if (superTime > 0) return engine::Clamp01(GetSecondsRun() / superTime);
    const float reading = m_AsyncOperation ? m_AsyncOperation->GetProgress() : 0;
    const float bundles =
        Bundles() ? Bundles()->GetAssetBundleAllDependenceProgress(m_AssetBundleName) : 0;
    return engine::Clamp01((bundles + reading) / 2);
}

engine::Ref<engine::Object> AssetInternalLoader::Instantiate(engine::Transform* parent) {
    const auto asset = FindRawObject();
    return asset ? AssetCache::InstantiateObject(m_XAssetBundle, asset, m_AssetName, parent)
                 : nullptr;
}

// The list is fixed at the first call, so the file count and byte total derived from it do not
// shrink as files arrive.
const std::vector<std::string>& AssetInternalLoader::GetDownloadFiles() {
    if (!m_DownloadFiles) {
        m_DownloadFiles = m_Services.options
                              ? m_Services.options->GetNeedDownload(m_AssetBundleName)
                              : std::vector<std::string>();
    }
    return *m_DownloadFiles;
}

bool AssetInternalLoader::IsDownloading() {
    // Once true it stays true, but a download is noticed only if someone asks while it runs.
    m_IsDownload = m_IsDownload ||
                   (m_StartTime && Bundles() && Bundles()->IsDownloading(m_AssetBundleName, true));
    return m_IsDownload;
}

std::int64_t AssetInternalLoader::GetTotalBytes() {
    if (!m_TotalByteSize) {
        m_TotalByteSize = Bundles() ? Bundles()->GetAssetBundleSize(m_AssetBundleName, true) : 0;
    }
    return *m_TotalByteSize;
}

std::int64_t AssetInternalLoader::GetDownloadTotalBytesSize() {
    // Returning before the total is stored keeps a missing bundle service from being remembered as
    // a size of 0.
    if (!Bundles()) return 0;
    if (!m_TotalDownloadByteSize) {
        m_TotalDownloadByteSize = 0;
        for (const auto& file : GetDownloadFiles()) {
            *m_TotalDownloadByteSize += Bundles()->GetAssetBundleSize(file, false);
        }
    }
    return *m_TotalDownloadByteSize;
}

std::int64_t AssetInternalLoader::GetDownloadReceivedBytesSize() {
    std::int64_t received = 0;
    if (!Bundles()) return m_LastDownloadSize;
    for (const auto& file : GetDownloadFiles())
        received += Bundles()->GetAssetBundleReceivedBytes(file, false);
    // The highest sum seen so far is kept; only RequestBundle sets it back to 0.
    m_LastDownloadSize = std::max(m_LastDownloadSize, received);
    return m_LastDownloadSize;
}

// Counts the listed files that no longer need a download: with 5 listed and 2 still needed, it
// gives 3. Without options the list is empty, so the options are not touched.
int AssetInternalLoader::GetDownloadReceivedFileCount() {
    const auto missing = std::ranges::count_if(GetDownloadFiles(), [this](auto& file) {
        return m_Services.options->IsNeedDownload(file);
    });
    return GetNeedDownloadFileCount() - static_cast<int>(missing);
}

// An average over real time since the loader was made, not the current speed: 3,000,000 bytes
// after 1.5 seconds give 2,000,000. Time spent waiting before the bundle was requested counts too.
std::int64_t AssetInternalLoader::GetSecondByte() {
    const double elapsed = Time::RealNow() - m_CreationTime;
    if (elapsed <= 0) return 0;
    return engine::SaturateCast<std::int64_t>(double(GetDownloadReceivedBytesSize()) / elapsed);
}

std::string AssetInternalLoader::GetCurDownloadFile() {
    for (const auto& file : GetDownloadFiles()) {
        if (Bundles() && Bundles()->IsDownloading(file, false)) return file;
    }
    return "";
}

std::string AssetInternalLoader::GetDownLoaderInfo() const {
    return !Bundles() || m_AssetBundleName.empty()
               ? ""
               : Bundles()->GetDownloadInfoToString(m_AssetBundleName);
}

std::string AssetInternalLoader::GetDownLoaderSizeInfo() const {
    return !Bundles() || m_AssetBundleName.empty()
               ? ""
               : Bundles()->GetDownloadSizeInfoToString(m_AssetBundleName);
}

// Needs a bundle service, which is not checked here. A loader that has already failed, such as one
// named `NonExist`, is turned away before its clock starts.
bool AssetInternalLoader::RequestBundle() {
    if (IsDone()) return false;
    m_StartTime = Time::Now();
    m_LastDownloadSize = 0;
    if (!m_AssetBundleName.empty()) {
        Bundles()->LoadAssetBundle(m_AssetBundleName, topMark);
        return true;
    }
    m_Error = "AssetInternalLoader::Update  m_AssetBundleName IsNullOrEmpty " + m_AssetName;
    XLogger::WarningFormat(
        "<color=red>AssetInternalLoader::Update  m_AssetBundleName IsNullOrEmpty "
        "<color=yellow>{0}</color>  资源没有! </color>",
        m_AssetName);
    return false;
}

// True means that the waiting is over, not that it went well; StartReading sorts out a failure by
// checking IsDone.
bool AssetInternalLoader::TakeBundle() {
    m_XAssetBundle = Bundles()->GetTryXAssetBundle(m_AssetBundleName, m_Error);
    return m_XAssetBundle || !m_Error.empty();
}

bool AssetInternalLoader::StartReading() {
    if (IsDone() || !m_XAssetBundle) return false;
    const engine::Ref<engine::Bundle>& bundle = m_XAssetBundle->bundle;
    // A scene bundle loads its first scene, whatever the asset name says. When preloading, the
    // load is done here and no read is started.
    if (bundle && bundle->IsSceneBundle()) {
        m_IsDone = isPreLoad;
        if (!isPreLoad)
            m_AsyncOperation =
                bundle->LoadSceneAsync(bundle->GetSceneNames().front(), loadSceneMode);
    } else if (bundle && bundle->Contains(m_AssetName)) {
        m_AsyncOperation = bundle->LoadAsync(m_AssetName, m_AssetType);
    } else {
        m_Error = "XAssetBundle Contains false name=" + m_AssetName;
    }
    // Set only when a read has begun, so that FinishReading, which clears it, is its counterpart.
    if (m_AsyncOperation) m_XAssetBundle->isAssetLoading = true;
    return m_AsyncOperation != nullptr;
}

// Call only after StartReading has returned true. With a `superTime` of 2, a read that ends after
// 0.5 seconds is still not over until 2 have passed.
bool AssetInternalLoader::IsReadOver() const {
    return GetSecondsRun() >= superTime && m_AsyncOperation->IsDone();
}

void AssetInternalLoader::FinishReading() {
    m_IsDone = true;
    // The read's error replaces this loader's own; an empty one means success.
    m_Error = m_AsyncOperation->GetError();
    m_XAssetBundle->isAssetLoading = false;
}

// The pending mark is cleared last, so IsPending still answers true inside the callbacks.
void AssetInternalLoader::Complete() {
    onProgress.Take().CallEachGuarded(1);
    onComplete.Take().CallEachGuarded(*this);
    m_AwaitsCompletion = false;
}

float AssetInternalLoader::GetSecondsRun() const {
    return m_StartTime ? static_cast<float>(Time::Now() - *m_StartTime) : 0;
}

// Takes no reference; callers do that through the cache. A cached asset of another type is passed
// over for what this loader itself read. A scene load is no asset request, so it gives null here.
engine::Ref<engine::Object> AssetInternalLoader::FindRawObject() const {
    // One file can give assets of several types, such as a texture and a sprite.
    const auto cached = AssetCache::GetCacheRawObject(m_AssetName);
    if (cached && m_AssetType.matches && m_AssetType.matches(*cached)) return cached;
    const auto* read = dynamic_cast<const engine::AssetRequest*>(m_AsyncOperation.get());
    return read ? read->GetAsset() : nullptr;
}

}  // namespace xgame::AssetManagement
