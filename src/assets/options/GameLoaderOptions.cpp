/*
 * Answers the asset service from three sources: the bundle manifest for names, dependencies and
 * checksums, the current and shipped file lists for sizes, digests and shipped state, and the
 * editor's asset list for source paths. The constructor fixes the modes and may replace the server
 * addresses shared through AssetDefine. InitLoaderOptions must run before the manifest can answer;
 * until then its answers are empty or zero. The file lists are looked up on each call, so a new
 * current list takes effect at once.
 */
#include "assets/options/GameLoaderOptions.h"

#include "assets/options/AssetsRecord.h"
#include "assets/records/XAssetsFiles.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/LauncherMode.h"
#include "core/config/NetworkDefine.h"
#include "core/config/XConfig.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/content/Bundle.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;

// A list that has not been set gives null, just as an unlisted path does, so callers need one
// check for both.
const XAssetsFiles::FileStruct* EntryIn(const std::shared_ptr<XAssetsFiles>& list,
                                        const std::string& path) {
    return list ? list->Find(path) : nullptr;
}

// Gives null for a refused path, a bundle that does not open and a bundle without assets. Only the
// refusal is logged here; the caller logs the path for all of them.
engine::Ref<XAssetManifest> ReadManifest(const std::string& path) {
    try {
        XFileUtility::RefuseLinks(path);
    } catch (const std::exception& refusal) {
        XLogger::ERROR(std::string("GameLoaderOptions: ") + refusal.what());
        return nullptr;
    }
    const auto bundle = engine::Bundle::OpenFile(path);
    if (!bundle) return nullptr;
    const auto& names = bundle->GetAssetNames();
    // Only the first asset in the bundle is tried as the manifest.
    const auto manifest = names.empty() ? nullptr : bundle->Load<XAssetManifest>(names.front());
    // The manifest is handed out after this, so the bundle has to be unloaded without taking the
    // loaded object with it.
    bundle->Unload(false);
    return manifest;
}

}  // namespace

GameLoaderOptions::GameLoaderOptions()
    : m_AssetBundleMode(LauncherMode::s_AssetBundleMode ||
                        LauncherMode::s_AssetBundleModeLocalCode),
      m_AssetRecordMode(LauncherMode::s_AssetRecordMode) {
    XLogger::InfoFormat("GameLoaderOptions::ctor() m_AssetBundleMode={0}", m_AssetBundleMode);
    const auto config = XConfig::GetDefaultConfig();
    if (config && !config->IsGetUrlByPHP() && !config->GetTestDownloadUrls().empty()) {
        const XConfig::Texts& urls = config->GetTestDownloadUrls();
        // The first address becomes the main server and the rest the spares: from A, B and C, the
        // main one is A, spare 0 is B and spare 1 is C. A single address leaves no spares.
        AssetDefine::RemoteDownloadUrl() = urls.front();
        AssetDefine::RemoteSpareUrls().assign(urls.begin() + 1, urls.end());
    }
    XLogger::INFO("GameLoaderOptions::() AssetDefine.RemoteUrl: " +
                  AssetDefine::RemoteDownloadUrl());
}

void GameLoaderOptions::InitLoaderOptions() {
    std::string path = AssetDefine::ExternalSDCardsPath() + AssetDefine::AssetManifestName;
    // Presence alone decides: the shipped manifest is taken only when no saved file exists.
    if (!engine::FileExists(path))
        path = AssetDefine::BuildinAssetPath() + AssetDefine::AssetManifestName;
    // The member is replaced only after a successful read, so a failed one keeps the manifest that
    // was in force.
    if (const auto manifest = ReadManifest(path)) {
        m_XAssetManifest = manifest;
    } else {
        XLogger::InfoFormat("GameLoaderOptions::ctor() manifestBundle is null path={0} ", path);
    }
}

std::string GameLoaderOptions::GetAssetBundleName(const std::string& assetName) const {
    return m_XAssetManifest ? m_XAssetManifest->GetAssetBundleNameAtAssetName(assetName) : "";
}

std::vector<std::string> GameLoaderOptions::GetAssetBundleDependence(
    const std::string& bundle) const {
    return m_XAssetManifest ? m_XAssetManifest->GetAllDependencies(bundle)
                            : XAssetManifest::Names();
}

std::int64_t GameLoaderOptions::GetAssetBundleByteSize(const std::string& bundle) const {
    const auto* entry = EntryIn(XAssetsFiles::s_CurrentAssets, bundle);
    return entry ? entry->size : 0;
}

std::string GameLoaderOptions::GetAssetPathAtName(const std::string& assetName) const {
    // In bundle mode, or for an asset the editor's list lacks, the name comes back as it is, with
    // no look-up in the manifest.
    if (m_XAssetManifest && !IsEditorLoad(assetName)) return assetName;
    return m_AssetManifest ? m_AssetManifest->GetAssetPath(assetName) : "";
}

std::uint32_t GameLoaderOptions::GetAssetBundleCrc(const std::string& bundle) const {
    return m_XAssetManifest ? m_XAssetManifest->GetAssetBundleCrc(bundle) : 0;
}

std::string GameLoaderOptions::GetAssetBundleMd5(const std::string& bundle) const {
    const auto* entry = EntryIn(XAssetsFiles::s_CurrentAssets, bundle);
    return entry ? entry->md5 : "";
}

bool GameLoaderOptions::GetAssetBundleIsBuildin(const std::string& bundle) const {
    // The digests must match as well as the flags: a bundle shipped with one digest and now listed
    // with another no longer counts as shipped, since the shipped copy has other content.
    const auto* current = EntryIn(XAssetsFiles::s_CurrentAssets, bundle);
    const auto* shipped = EntryIn(XAssetsFiles::s_BuildinAssets, bundle);
    return current && shipped && current->Has(XAssetsFiles::BUILDING) &&
           shipped->Has(XAssetsFiles::BUILDING) && current->md5 == shipped->md5;
}

int GameLoaderOptions::GetDownLoaderMaxNum() const {
    return NetworkDefine::s_DownLoaderMaxNum;
}

// The doubled "/" that these two often give is kept: servers sign addresses as they are built.
std::string GameLoaderOptions::GetAssetDownloadUrl(const std::string& assetPath, int index) const {
    // The main server's index is handled first because FindSpareUrl treats every negative index as
    // an error. When it finds no spare, the address is empty.
    const std::string* server = index == kMainServer ? &AssetDefine::RemoteDownloadUrl()
                                                     : FindSpareUrl(index, "GameLoaderOptions");
    return server ? *server + "/" + assetPath : "";
}

std::string GameLoaderOptions::GetAssetDownloadSavePath(const std::string& assetPath) const {
    return AssetDefine::ExternalSDCardsPath() + "/" + assetPath;
}

bool GameLoaderOptions::IsEditorLoad(const std::string& assetName) const {
    // All three conditions must hold. The editor's list is tested for null because plain game
    // options have none.
    return !m_AssetBundleMode && m_AssetManifest && m_AssetManifest->ContainsAsset(assetName);
}

bool GameLoaderOptions::ContainsAsset(const std::string& assetName) const {
    return IsEditorLoad(assetName) ||
           (m_XAssetManifest && m_XAssetManifest->ContainsAsset(assetName));
}

void GameLoaderOptions::RecordAsset(const std::string& assetName) {
    if (!m_AssetRecordMode) return;
    auto& record = AssetsRecord::s_CurrentRecord;
    // The record is static, so all options objects add to the same one, and nothing is made while
    // record mode is off.
    if (!record) record = std::make_unique<AssetsRecord>();
    record->Record(assetName);
}

}  // namespace xgame
