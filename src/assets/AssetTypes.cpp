/*
 * Registers the asset layer's records, loaders, downloads and pools under the names by which
 * scripts know them. RegisterAssetTypes is the way in: it has the core types registered first,
 * opens the "assets" module, and then runs the four groups in turn. The groups share no state but
 * the registry, yet their order counts, because a type in one group can name a base from an
 * earlier one. Besides filling the registry, the records group also installs the source from which
 * XUtility gets its revisions.
 */
#include "assets/AssetTypes.h"

#include "assets/AssetManager.h"
#include "assets/AssetUtility.h"
#include "assets/LuaLoader.h"
#include "assets/PresetLoader.h"
#include "assets/XShader.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/AssetBundleVerifyLoader.h"
#include "assets/download/AssetBundleDownloader.h"
#include "assets/download/AssetDownloadManager.h"
#include "assets/download/BackgroundDownloadQueue.h"
#include "assets/options/AssetManifest.h"
#include "assets/pools/GopManager.h"
#include "assets/records/XAssetManifest.h"
#include "core/CoreTypes.h"
#include "core/helpers/XUtility.h"
#include "engine/script/TypeRegistry.h"

namespace xgame {
namespace {

using namespace AssetManagement;
using engine::Component;
using engine::TypeRegistry;

// The registered names are written out by hand, with a dot between an outer type and a nested one,
// as in "XAssetsFiles.FileStruct". Renaming a C++ type therefore leaves its script name as it was,
// while changing a string here breaks the scripts that use it.
void RegisterRecords(TypeRegistry& types) {
    using enum XAssetsFiles::FileOptions;
    types.Add<XVersionFile>("XVersionFile");
    types.Add<XVersionFile::VersionStruct>("XVersionFile.VersionStruct");
    types.Add<XAssetsFiles>("XAssetsFiles");
    types.Add<XAssetsFiles::FileStruct>("XAssetsFiles.FileStruct");
    // Registered as flags and not as a plain enum, because file options can be combined in one
    // value.
    types.AddFlags<XAssetsFiles::FileOptions>("XAssetsFiles.FileOptions",
                                              {{"NONE", NONE},
                                               {"BUILDING", BUILDING},
                                               {"DLL", DLL},
                                               {"LUA", LUA},
                                               {"INSTALL", INSTALL},
                                               {"LAUNCHDOWNLOAD", LAUNCHDOWNLOAD},
                                               {"All", All}});
    types.Add<XAssetManifest, engine::Asset>("XAssetManifest");
    types.Add<XAssetManifest::AssetBundleInfo>("XAssetManifest.AssetBundleInfo");
    types.Add<AssetManifest, engine::Asset>("AssetManifest");
    types.Add<AssetManifest::AssetInfo>("AssetManifest.AssetInfo");

    // The function captures nothing and reads the current version anew on each call, so it can be
    // installed before a version is known and follows later changes. Until there is a version it
    // returns no value, which callers have to allow for. The art revision goes first and the dev
    // revision second; swapping them would still compile if both have the same type.
    XUtility::RevisionSource() = []() -> std::optional<XUtility::Revisions> {
        const auto& version = XAssetsFiles::s_CurrentVersion;
        if (!version) return std::nullopt;
        return XUtility::Revisions{version->artVersion.svnVer, version->devVersion.svnVer};
    };
}

// AssetLoader leads because AssetInternalLoader names it as its base, and so does AssetDownloader
// in the next group. A new type belongs after its base.
void RegisterLoading(TypeRegistry& types) {
    using enum AssetBundleLoader::LoaderType;
    types.Add<AssetLoader, engine::Waitable>("AssetManagement.AssetLoader");
    types.Add<AssetInternalLoader, AssetLoader>("AssetManagement.AssetInternalLoader");
    types.Add<XAssetBundle>("AssetManagement.XAssetBundle");
    // The enumerators can stand here without their type's name thanks to the using declaration
    // above. Its scope is this function, which matters because LoaderType, State and Layer each
    // have a None that would clash in a shared scope.
    types.AddEnum<AssetBundleLoader::LoaderType>(
        "AssetManagement.AssetBundleLoader.LoaderType",
        {{"None", None}, {"Buidling", Buidling}, {"LocalSave", LocalSave}, {"Download", Download}});
    types.Add<AssetManager, Component>("AssetManagement.AssetManager");
    types.Add<AssetBundleManager, Component>("AssetManagement.AssetBundleManager");
    types.Add<AssetUtility>("AssetManagement.AssetUtility");
    types.Add<AssetBundleVerifyLoader>("AssetManagement.AssetBundleVerifyLoader");
    types.Add<XShader>("XShader");
    types.Add<LuaLoader>("LuaLoader");
}

// Goes down the chain of bases one step at a time: the general downloader, the threaded file
// downloader, then the one for bundles. The two queues follow the same rule, with the general one
// first.
void RegisterDownloads(TypeRegistry& types) {
    using enum AssetDownloader::State;
    types.Add<AssetDownloader, AssetLoader>("AssetManagement.AssetDownloader");
    types.AddEnum<AssetDownloader::State>("AssetManagement.AssetDownloader.State",
                                          {{"None", None},
                                           {"Processing", Processing},
                                           {"Error", Error},
                                           {"ErrorMd5", ErrorMd5},
                                           {"Pause", Pause},
                                           {"Abort", Abort},
                                           {"Done", Done},
                                           {"ReStart", ReStart}});
    types.Add<AssetFileThreadDownloader, AssetDownloader>(
        "AssetManagement.AssetFileThreadDownloader");
    types.Add<AssetBundleDownloader, AssetFileThreadDownloader>(
        "AssetManagement.AssetBundleDownloader");
    types.Add<AssetDownloadManager, Component>("AssetManagement.AssetDownloadManager");
    types.Add<AssetFileDownloadQueue, Component>("AssetFileDownloadQueue");
    types.Add<BackgroundDownloadQueue, AssetFileDownloadQueue>("BackgroundDownloadQueue");
    types.Add<BackgroundDownloadQueue::DownloadGroup>("BackgroundDownloadQueue.DownloadGroup");
}

// The pools and the preset loader are components, while SceneNodeInfo is a plain record and is
// added without a base.
void RegisterPools(TypeRegistry& types) {
    using enum PresetLoader::Layer;
    types.Add<SceneNodePool, Component>("SceneNodePool");
    types.Add<SceneNodePool::SceneNodeInfo>("SceneNodePool.SceneNodeInfo");
    types.Add<GopManager, Component>("GopManager");
    types.Add<PresetLoader, Component>("PresetLoader");
    types.AddEnum<PresetLoader::Layer>("PresetLoader.Layer", {{"None", None},
                                                              {"Default", Default},
                                                              {"UI", UI},
                                                              {"UIModel", UIModel},
                                                              {"UIEffect", UIEffect}});
}

}  // namespace

void RegisterAssetTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    // When the registry declines to open the module, none of the four groups runs, so the revision
    // source is not installed again either. The core types are asked for before this test and so
    // on every call.
    if (!types.BeginModule("assets")) return;
    RegisterRecords(types);
    RegisterLoading(types);
    RegisterDownloads(types);
    RegisterPools(types);
}

}  // namespace xgame
