/*
 * Opens bundles together with what they depend on and counts their uses. A requested name waits in
 * `m_AssetLoading`, where `Read` holds it until `HasTurn` and then runs its loader; `Settle` moves
 * it to `m_XAssetBundleMap` or, on failure, to `m_Error`. Callers poll with `GetTryXAssetBundle`,
 * which gives nothing while a member of the family is loading or has failed. `UnloadAssetBundle`
 * merely lowers counts, and `UnloadUnusedObject` later closes the records that are no longer used.
 */
#include "assets/bundles/AssetBundleManager.h"

#include <algorithm>

#include "core/XLogger.h"
#include "core/helpers/XUtility.h"
#include "engine/content/Bundle.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"

namespace xgame::AssetManagement {

using engine::Format;

// A bundle that is already open gains no reference here; only dependencies that are gone are
// requested again. The lists of the dependencies themselves are not followed, so `GetDependence`
// must already name the indirect ones.
void AssetBundleManager::LoadAssetBundle(Name bundle, int topMark) {
    if (FindBundle(bundle)) return DependenceRectify(bundle);
    if (!LoadAssetBundleInternal(bundle, topMark)) return;
    for (Name dependency : GetDependence(bundle)) LoadAssetBundleInternal(dependency, topMark);
}

// Null with an empty `error` means still loading or never requested; null with a text means that
// the bundle or a dependency failed.
std::shared_ptr<XAssetBundle> AssetBundleManager::GetTryXAssetBundle(Name bundle,
                                                                     std::string& error) {
    return ExamineAssetBundle(bundle, error) ? FindBundle(bundle) : nullptr;
}

bool AssetBundleManager::ExamineAssetBundle(Name bundle, std::string& error) {
    error.clear();
    if (bundle.empty()) return false;
    for (Name each : Family(bundle)) {
        // The family is scanned in order, bundle first, so a member still loading hides a failure
        // further down until it settles.
        if (FindLoader(each)) return false;
        const auto failure = m_Error.find(each);
        if (failure == m_Error.end()) continue;
        error = each == bundle
                    ? failure->second
                    : Format("dependence load error: {0}  des={1}", each, failure->second);
        return false;
    }
    return true;
}

const std::vector<std::string>& AssetBundleManager::GetDependence(Name bundle) {
    const auto [entry, isNew] = m_Dependence.try_emplace(bundle);
    if (isNew) entry->second = m_Sources.options->GetAssetBundleDependence(bundle);
    return entry->second;
}

void AssetBundleManager::UnloadAssetBundle(Name bundle) {
    // False when the bundle is not open, or when its last reference goes while an asset is still
    // loading from it; the dependencies then keep their counts.
    if (!UnloadAssetBundleInternal(bundle)) return;
    for (Name dependency : GetDependence(bundle)) UnloadAssetBundleInternal(dependency);
}

void AssetBundleManager::UnloadUnusedObject() {
    // Collected first because a handler may change the map, which would break a loop over it.
    std::vector<std::shared_ptr<XAssetBundle>> unused;
    for (const auto& [name, record] : m_XAssetBundleMap) {
        if (record->IsUnused()) unused.push_back(record);
    }
    for (const auto& record : unused) {
        // A handler may have unloaded it, or loaded another under its name.
        const auto found = m_XAssetBundleMap.find(record->bundleName);
        if (found == m_XAssetBundleMap.end() || found->second != record) continue;
        // Handlers run while the bundle is still open and listed. The erase after them goes by
        // name, as they may have invalidated `found`.
        s_OnUnLoadComplete(*record);
        m_XAssetBundleMap.erase(record->bundleName);
        record->UnLoad();
    }
}

void AssetBundleManager::UnloadAllAssetBundle() {
    // Forgetting the failures lets those bundles be requested again; `LoadAssetBundleInternal`
    // refuses a name in `m_Error`.
    m_Error.clear();
    for (const auto& [name, record] : std::exchange(m_XAssetBundleMap, {})) {
        record->StaysLoaded() ? void(m_XAssetBundleMap.emplace(name, record)) : record->UnLoad();
    }
}

float AssetBundleManager::GetAssetBundleProgress(Name bundle) const {
    if (const AssetBundleLoader* loader = FindLoader(bundle)) return loader->GetProgress();
    return IsSettled(bundle) ? 1 : 0;
}

float AssetBundleManager::GetAssetBundleAllDependenceProgress(Name bundle) {
    const std::vector<std::string> family = Family(bundle);
    float sum = 0;
    for (Name each : family) sum += GetAssetBundleProgress(each);
    // A plain mean, whatever the sizes: members at 1, 0.5 and 0 give 0.5.
    return engine::Clamp01(sum / static_cast<float>(family.size()));
}

std::int64_t AssetBundleManager::GetAssetBundleSize(Name bundle, bool dep) {
    std::int64_t size = 0;
    for (Name each : Family(bundle, dep)) size += m_Sources.options->GetAssetBundleByteSize(each);
    return size;
}

std::int64_t AssetBundleManager::GetAssetBundleReceivedBytes(Name bundle, bool dep) {
    std::int64_t received = 0;
    for (Name each : Family(bundle, dep)) {
        // A 10 MB member that has settled and an 8 MB one with 4 MB downloaded give 14 MB. A
        // settled member counts in full even if it was read locally or failed.
        if (const AssetBundleLoader* loader = FindLoader(each))
            received += loader->GetDownloadReceivedBytes();
        if (IsSettled(each)) received += GetAssetBundleSize(each, false);
    }
    return received;
}

bool AssetBundleManager::IsDownloading(Name bundle, bool dep) {
    const auto downloads = [this](Name each) {
        const AssetBundleLoader* loader = FindLoader(each);
        return loader && loader->IsDownloaderType();
    };
    // With `dep`, only the dependencies are asked, not the bundle itself.
    return dep ? std::ranges::any_of(GetDependence(bundle), downloads) : downloads(bundle);
}

bool AssetBundleManager::IsDownFulfil(Name bundle) {
    std::string error;
    const auto record = GetTryXAssetBundle(bundle, error);
    return record && !record->isAssetLoading && record->bundle;
}

std::string AssetBundleManager::GetDownloadInfoToString(Name bundle) {
    return ListFamily(
        bundle, [this](Name each, bool) { return engine::ToText(GetAssetBundleProgress(each)); });
}

std::string AssetBundleManager::GetDownloadSizeInfoToString(Name bundle) {
    return ListFamily(bundle, [this](Name each, bool isLit) {
        const std::int64_t size = GetAssetBundleSize(each, false);
        return XUtility::FormatBytes(isLit ? GetAssetBundleReceivedBytes(each, false) : size) +
               " / " + XUtility::FormatBytes(size);
    });
}

int AssetBundleManager::GetMaxLoadCount() const {
    return m_Sources.options->GetAssetBundleLoadMaxNum();
}

// Both arguments are held by value, since the routine can outlive the caller's references;
// `loader` must also survive its removal from `m_AssetLoading` in `Settle`.
engine::Routine AssetBundleManager::Read(std::string bundle,
                                         std::shared_ptr<AssetBundleLoader> loader) {
    while (!HasTurn(bundle)) co_await engine::NextFrame();
    co_await loader->Open();
    Settle(bundle, *loader);
}

// True for the first `limit` entries of `m_AssetLoading`, in the map's own order; a limit of zero
// or less means none. With a limit of 2 and a, b, c in that order, c waits until a or b settles.
bool AssetBundleManager::HasTurn(Name bundle) const {
    const int limit = GetMaxLoadCount();
    if (limit <= 0) return true;
    int rank = 0;
    for (auto loading = m_AssetLoading.begin(); loading != m_AssetLoading.end() && rank < limit;
         ++loading, ++rank) {
        if (loading->first == bundle) return true;
    }
    return false;
}

void AssetBundleManager::OnDestroy() {
    // Unlike `UnloadAllAssetBundle`, this spares no record.
    for (const auto& [name, record] : std::exchange(m_XAssetBundleMap, {})) record->UnLoad();
}

void AssetBundleManager::Settle(Name bundle, const AssetBundleLoader& loader) {
    m_AssetLoading.erase(bundle);
    if (!loader.GetError().empty()) return void(m_Error.emplace(bundle, loader.GetError()));
    const auto record = std::make_shared<XAssetBundle>();
    record->bundle = loader.GetAssetBundle();
    record->bundleName = bundle;
    m_XAssetBundleMap.emplace(bundle, record);
    s_OnLoadComplete.CallEachGuarded(*record);
}

void AssetBundleManager::DependenceRectify(Name bundle) {
    for (Name dependency : GetDependence(bundle)) {
        if (!FindBundle(dependency)) LoadAssetBundleInternal(dependency, AssetLoader::kNoMark);
    }
}

// True only when a new load starts. An open bundle gains a reference instead; an empty name, one
// already loading or one that failed changes nothing.
bool AssetBundleManager::LoadAssetBundleInternal(Name bundle, int topMark) {
    if (const auto record = FindBundle(bundle)) {
        if (!record->bundle) {
            engine::LogWarning(
                "AssetBundleManager::LoadAssetBundleInternal m_XAssetBundleMap Bundle is null "
                "assetBundleName:" +
                bundle);
        }
        ++record->referenceCount;
        return false;
    }
    if (bundle.empty() || FindLoader(bundle) || m_Error.contains(bundle)) return false;
    const auto loader = std::make_shared<AssetBundleLoader>(bundle, m_Sources);
    loader->topMark = topMark;
    // Must precede the start of `Read`: `HasTurn` looks the name up here, and `Settle` removes it.
    m_AssetLoading.emplace(bundle, loader);
    m_Reads.Start(*this, Read(bundle, loader));
    return true;
}

bool AssetBundleManager::UnloadAssetBundleInternal(Name bundle) {
    const auto record = FindBundle(bundle);
    if (!record) return false;
    --record->referenceCount;
    if (!record->IsUnused() || !record->isAssetLoading) return true;
    XLogger::WarningFormat("UnloadAssetBundleInternal AssetLoading {0}", bundle);
    return false;
}

std::shared_ptr<XAssetBundle> AssetBundleManager::FindBundle(Name bundle) const {
    const auto found = m_XAssetBundleMap.find(bundle);
    return found != m_XAssetBundleMap.end() ? found->second : nullptr;
}

const AssetBundleLoader* AssetBundleManager::FindLoader(Name bundle) const {
    const auto found = m_AssetLoading.find(bundle);
    return found != m_AssetLoading.end() ? found->second.get() : nullptr;
}

bool AssetBundleManager::IsSettled(Name bundle) const {
    return m_XAssetBundleMap.contains(bundle) || m_Error.contains(bundle);
}

std::vector<std::string> AssetBundleManager::Family(Name bundle, bool withDependencies) {
    auto family = withDependencies ? GetDependence(bundle) : std::vector<std::string>();
    family.insert(family.begin(), bundle);
    return family;
}

std::string AssetBundleManager::ListFamily(Name bundle,
                                           engine::FunctionRef<std::string(Name, bool)> figure) {
    std::string text;
    for (Name each : Family(bundle)) {
        // Lit means downloading now, or open with its dependencies settled and no asset load under
        // way.
        const bool isLit = IsDownloading(each, false) || IsDownFulfil(each);
        text += Format(isLit ? "{0}  <color=#00ff00>{1}</color>\n" : "{0}  {1}\n",
                       figure(each, isLit), each);
    }
    return text;
}

}  // namespace xgame::AssetManagement
