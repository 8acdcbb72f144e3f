/*
 * Answers where assets lie on the device and which servers they come from, for C++ and scripts
 * alike. Folder paths are fetched or put together anew on each call, while the addresses live in
 * one shared object that callers change through the returned references.
 */
#include "core/config/AssetDefine.h"

#include "engine/base/Immortal.h"
#include "engine/device/AppFolders.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Application.h"

namespace xgame::AssetManagement {
namespace {

struct Addresses {
    std::string primary = "http://127.0.0.1/";
    std::vector<std::string> spares;
};

}  // namespace

void AssetDefine::Describe(engine::TypeBuilder<AssetDefine>& type) {
    // The two addresses are registered as fields, as their functions return references that can be
    // written to; the entries after them are constants or functions that return a fresh string.
    type.Field<&RemoteDownloadUrl>("RemoteDownloadUrl")
        .Field<&RemoteSpareUrls>("RemoteSpareUrls")
        .Property<&AssetBundleFolder>("AssetBundleFolder")
        .Property<&AssetManifestName>("AssetManifestName")
        .Property<&GetDataPath>("dataPath")
        .Property<&GetPersistentDataPath>("persistentDataPath")
        .Property<&GetStreamingAssetsPath>("streamingAssetsPath")
        .Property<&GetTemporaryCachePath>("temporaryCachePath")
        .Property<&ExternalSDCardsPath>("ExternalSDCardsPath")
        .Property<&BuildinAssetPath>("BuildinAssetPath")
        .Property<&DataDataPath>("DataDataPath");
}

std::string& AssetDefine::RemoteDownloadUrl() {
    return engine::Immortal<Addresses>().primary;
}

std::vector<std::string>& AssetDefine::RemoteSpareUrls() {
    return engine::Immortal<Addresses>().spares;
}

std::string AssetDefine::GetDataPath() {
    return engine::AppFolders::Shipped();
}

std::string AssetDefine::GetPersistentDataPath() {
    return engine::AppFolders::Storage();
}

std::string AssetDefine::GetStreamingAssetsPath() {
    // The same folder as `GetDataPath`.
    return engine::AppFolders::Shipped();
}

std::string AssetDefine::GetTemporaryCachePath() {
    return engine::AppFolders::Cache();
}

std::string AssetDefine::DataDataPath() {
    // With storage at "/s" and the identifier "a.b", the result is "/s/data/data/a.b/files/", a
    // folder below the storage and not the system's own "/data/data".
    return GetPersistentDataPath() + "/data/data/" + engine::Application::s_Identifier + "/files/";
}

}  // namespace xgame::AssetManagement
