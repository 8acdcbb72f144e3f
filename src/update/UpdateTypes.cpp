/*
 * Registers the update module's classes and enums with the type registry. The asset, SDK and UI
 * types are registered first, and then the module "update" is opened and filled with LaunchUpdate,
 * its three enums and UpdateUtility.
 */
#include "update/UpdateTypes.h"

#include "assets/AssetTypes.h"
#include "engine/script/TypeRegistry.h"
#include "sdk/SdkTypes.h"
#include "ui/UiTypes.h"
#include "update/LaunchUpdate.h"
#include "update/UpdateUtility.h"

namespace xgame {

void RegisterUpdateTypes(engine::TypeRegistry& types) {
    RegisterAssetTypes(types);
    RegisterSdkTypes(types);
    RegisterUiTypes(types);
    // When the registry declines to open the module, nothing is added to it, but the three
    // registrations above have been called all the same.
    if (!types.BeginModule("update")) return;
    using Step = LaunchUpdate::HotUpdateStepConst;
    using Progress = LaunchUpdate::ProgressType;
    using Code = LaunchUpdate::HotUpdateErrorCode;
    types.Add<LaunchUpdate, engine::Component>("LaunchUpdate");
    // The strings are the registered names and are independent of the C++ identifiers: renaming an
    // enumerator leaves its registered name as it was, and a new enumerator stays unregistered
    // until it is added to the list here.
    types.AddEnum<Step>("LaunchUpdate.HotUpdateStepConst",
                        {{"LocalVer", Step::LocalVer},
                         {"RemoteVer", Step::RemoteVer},
                         {"AssetsFiles", Step::AssetsFiles},
                         {"RemoteAssetsFiles", Step::RemoteAssetsFiles},
                         {"DownloadManifest", Step::DownloadManifest},
                         {"DownloaderHotUpdateAssets", Step::DownloaderHotUpdateAssets}});
    types.AddEnum<Progress>("LaunchUpdate.ProgressType", {{"Checkup", Progress::Checkup},
                                                          {"Downloading", Progress::Downloading}});
    types.AddEnum<Code>("LaunchUpdate.HotUpdateErrorCode",
                        {{"None", Code::None},
                         {"RemoteVerDownloaderError", Code::RemoteVerDownloaderError},
                         {"RemoteVerDecodeError", Code::RemoteVerDecodeError},
                         {"RemoteFileListDownloaderError", Code::RemoteFileListDownloaderError},
                         {"RemoteFileListDecodeError", Code::RemoteFileListDecodeError},
                         {"RemoteFileListMD5Error", Code::RemoteFileListMD5Error},
                         {"ManifestMD5Error", Code::ManifestMD5Error},
                         {"ManifestDownloaderError", Code::ManifestDownloaderError}});
    types.Add<UpdateUtility>("UpdateUtility");
}

}  // namespace xgame
