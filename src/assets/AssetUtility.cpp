/*
 * Gives scripts and game code one set of static calls for loading, releasing, downloading and
 * looking up assets. Requests go on to the AssetManager, to its options for questions about names
 * and bundles, or to the pools. The load calls return a loader that is still pending, and they set
 * its flags right after getting it, which is in time because the manager's routine lets a frame
 * pass before it asks for the bundle.
 */
#include "assets/AssetUtility.h"

#include "assets/AssetManager.h"
#include "assets/download/AssetBundleDownloader.h"
#include "assets/options/GameLoaderOptions.h"
#include "assets/pools/GopManager.h"
#include "core/XLogger.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/base/Regex.h"
#include "engine/world/WorldMarshal.h"

namespace xgame::AssetManagement {
namespace {

// The loader may be one that an earlier request is still waiting for, so the flags of the latest
// call win. If a preload of an asset is followed in the same frame by a UI load of it, both
// callers hold one loader, with isPreLoad false and topMark 0.
AssetUtility::Loader Load(const std::string& assetName, const engine::TypeInfo& type,
                          bool isPreLoad, int topMark) {
    const auto loader = AssetManager::Instance().LoadBundleAsset(assetName, type);
    // The manager has already logged the reason, so null is simply passed on.
    if (!loader) return nullptr;
    loader->isPreLoad = isPreLoad;
    loader->topMark = topMark;
    return loader;
}

int MarkFor(bool isUI) {
    return isUI ? AssetLoader::kUiMark : AssetLoader::kNoMark;
}

}  // namespace

void AssetUtility::Describe(engine::TypeBuilder<AssetUtility>& type) {
    // A script may pass no name at all. The lambda turns that into an empty name, which
    // LoadBundleAsset answers with a logged error and null. The value after a signature belongs to
    // its last parameter, such as false for isUI.
    type.Function<[](const std::optional<std::string>& name, const engine::TypeInfo& as,
                     bool isUI) { return LoadAsset(name.value_or(""), as, isUI); }>(
            "LoadAsset(assetName, type, isUI)", false)
        .Function<&LoadScene>("LoadScene(assetName, mode)", engine::Scene::LoadMode::Single)
        .Function<&PreLoadAsset>("PreLoadAsset(assetName, isUI)", false)
        .Function<&DestroyAsset>("DestroyAsset(object, t)", 0)
        .Function<&UnloadAsset>("UnloadAsset(assetName)")
        .Function<&UnloadAllObjectPool>("UnloadAllObjectPool(ignores)")
        .Function<&UnloadUnusedAssets>("UnloadUnusedAssets(force)", false)
        .Function<&UnloadUnusedCount>("UnloadUnusedCount")
        .Function<&Contains>("Contains(assetName)")
        .Function<&ContainsLocal>("ContainsLocal(assetName)")
        .Function<&GetNeedDownloadBundleCount>("GetNeedDownloadBundleCount(assetName)")
        .Function<&GetNeedDownloadBundleNames>("GetNeedDownloadBundleNames(assetName)")
        .Function<&DownloadAssetByAssetName>("DownloadAssetByAssetName(assetName, priority)")
        .Function<&GetAssetConcernInfo>("GetAssetConcernInfo(assetName)")
        .Function<&FindAssets>("FindAssets(pattern)");
}

AssetUtility::Loader AssetUtility::LoadAsset(const std::string& assetName,
                                             const engine::TypeInfo& type, bool isUI) {
    return Load(assetName, type, false, MarkFor(isUI));
}

AssetUtility::Loader AssetUtility::LoadScene(const std::string& assetName,
                                             engine::Scene::LoadMode mode) {
    // A scene is requested as a plain Object; what makes it a scene load are the two fields set
    // below. They have to be set before the caller's frame ends, while the routine has not yet
    // asked for the bundle.
    const Loader loader =
        Load(assetName, engine::TypeOf<engine::Object>(), false, AssetLoader::kSceneMark);
    if (!loader) return nullptr;
    loader->isSceneLoad = true;
    loader->loadSceneMode = mode;
    return loader;
}

AssetUtility::Loader AssetUtility::PreLoadAsset(const std::string& assetName, bool isUI) {
    return Load(assetName, engine::TypeOf<engine::Object>(), true, MarkFor(isUI));
}

void AssetUtility::DestroyAsset(const engine::Ref<engine::Object>& object, float t) {
    AssetCache::DestroyAsset(object, t);
}

void AssetUtility::UnloadAsset(const std::string& assetName) {
    AssetManager::Instance().UnloadAsset(assetName);
}

void AssetUtility::UnloadAllObjectPool(const std::optional<Names>& ignores) {
    // There may be no pool manager, in which case there is nothing to clear.
    if (GopManager* pools = GopManager::Instance()) pools->ClearAll(ignores);
}

engine::Routine AssetUtility::UnloadUnusedAssets(bool force) {
    return AssetManager::Instance().UnloadUnusedAssets(force);
}

// Only raises the manager's counter; nothing is unloaded by this call.
void AssetUtility::UnloadUnusedCount() {
    AssetManager::Instance().UnloadUnusedAssetsCount();
}

bool AssetUtility::Contains(const std::string& assetName) {
    return AssetManager::Options().ContainsAsset(assetName);
}

// Builds the whole list of names to count it, so a caller that needs both should take the names
// and their size.
int AssetUtility::GetNeedDownloadBundleCount(const std::string& assetName) {
    return static_cast<int>(GetNeedDownloadBundleNames(assetName).size());
}

AssetUtility::Names AssetUtility::GetNeedDownloadBundleNames(const std::string& assetName) {
    return AssetManager::GetNeedDownloadAssetBundleByAssetName(assetName);
}

// Asks for a downloader for each bundle that the asset still lacks, its dependencies included, and
// does not wait for them. The result is the number of bundles asked for, not of those that have
// arrived; 0 means that nothing was listed as needed.
int AssetUtility::DownloadAssetByAssetName(const std::string& assetName, int priority) {
    const Names bundles = GetNeedDownloadBundleNames(assetName);
    for (const auto& bundle : bundles)
        AssetBundleDownloader::GetListedBundle(bundle, priority, AssetLoader::kNoMark);
    return static_cast<int>(bundles.size());
}

// Builds a text table with the asset's own bundle in the first row and its dependencies below. The
// heading and the rows share one format, so a new column has to be added to the format and to both
// calls.
std::string AssetUtility::GetAssetConcernInfo(const std::string& assetName) {
    constexpr std::string_view kRow = "{0,-50},{1,-20},{2,-50},{3,-50},{4,-50}\n";
    const AssetLoaderOptions& options = AssetManager::Options();
    const std::string own = options.GetAssetBundleName(assetName);
    if (own.empty()) return "";

    Names bundles = options.GetAssetBundleDependence(own);
    bundles.insert(bundles.begin(), own);
    std::string text = engine::Format(kRow, "Name", "Size", "Hash", "L_md5", "S_md5");
    for (const auto& bundle : bundles) {
        const std::string saved = options.GetAssetDownloadSavePath(bundle);
        // L_md5 is computed from the saved file and S_md5 is what the options expect, so a
        // difference between them marks a saved file that does not match. The file is read and
        // hashed again on each call, and only if it exists.
        text += engine::Format(kRow, bundle, options.GetAssetBundleByteSize(bundle),
                               AssetManager::GetAssetBundleHash(bundle),
                               engine::FileExists(saved) ? XFileUtility::FileMd5(saved) : "",
                               options.GetAssetBundleMd5(bundle));
    }
    return text;
}

// No value can mean three things: the options are of another kind, no manifest is loaded, or no
// name was found. A caller that gets a list can rely on it holding at least one name.
std::optional<AssetUtility::Names> AssetUtility::FindAssets(const std::string& pattern) {
    // The pointer form of the cast gives null for other options instead of throwing.
    const auto* options = dynamic_cast<const GameLoaderOptions*>(&AssetManager::Options());
    if (!options || !options->GetXAssetManifest()) return std::nullopt;
    Names names;
    try {
        // Built inside the try block because a malformed pattern throws here. The error is logged,
        // and the search then ends like one without matches.
        const engine::Regex regex(pattern);
        for (const auto& [name, bundle] : options->GetXAssetManifest()->GetAssetsOrmBundles()) {
            if (regex.IsMatch(name)) names.push_back(name);
        }
    } catch (const std::exception& error) {
        XLogger::ErrorFormat("AssetUtility.FindAssets {0}", error.what());
    }
    return names.empty() ? std::nullopt : std::optional(std::move(names));
}

}  // namespace xgame::AssetManagement
