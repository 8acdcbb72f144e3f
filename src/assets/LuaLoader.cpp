/*
 * Picks one script bundle when the loader is constructed, then answers module names from it or
 * from loose files. `PreLoadScript` runs as a routine beside those requests and parks script bytes
 * in `m_Scripts`, where `GetLuaScript` looks first. Both strike finished names off
 * `m_WaitLoadCodeNames`, so the routine skips what has already been asked for. With no bundle
 * open, only the loose files under `LuaPath` are left.
 */
#include "assets/LuaLoader.h"

#include <algorithm>

#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/LauncherMode.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/AssetRequest.h"
#include "engine/content/Bundle.h"
#include "engine/content/TextAsset.h"
#include "engine/world/WorldMarshal.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;

constexpr std::string_view kGamePrefix = "game.";
constexpr std::string_view kConfigPrefix = "game.config";
constexpr std::string_view kDatabasePrefix = "game.config.db";
constexpr std::string_view kRecordTag = "LOG ";

struct LooseScripts {
    std::string path;
};

std::string DevScriptPath() {
    return AssetDefine::GetPersistentDataPath() + "/" + LuaLoader::kDevScriptName;
}

std::string ShippedBundlePath(const std::string& shippedName) {
    return AssetDefine::BuildinAssetPath() +
           (shippedName.empty() ? LuaLoader::kLuaAssetBundleName : shippedName);
}

}  // namespace

void LuaLoader::Describe(engine::TypeBuilder<LuaLoader>& type) {
    type.Property<&LuaLoader::kLuaAssetBundleName>("s_LuaAssetBundleName")
        .Field<&LuaLoader::LuaPath>("LuaPath")
        .Property<&LuaLoader::LogFilePath>("s_LogFilePath")
        .Field<&LuaLoader::s_AssetBundleModeLocalCode>("assetBundleModeLocalCode")
        .Field<&LuaLoader::s_RecordRequire>("recordRequire");
}

LuaLoader::LuaLoader(const std::string& shippedName) {
    if (s_RecordRequire) engine::RemoveFile(LogFilePath());
    // Set on every construction, so a folder that was put into `LuaPath` earlier is overwritten.
    LuaPath() = AssetDefine::GetDataPath() + "/../A_Scripts/Lua/";
    const std::string path = ChooseBundlePath(shippedName);
    if (path.empty()) {
        XLogger::INFO("LuaLoader::LoadLuaAssetBundle. not exist luaScript=" + DevScriptPath());
    } else {
        LoadLuaAssetBundle(path);
    }
}

LuaLoader::~LuaLoader() {
    if (m_ScriptsAssetBundle) m_ScriptsAssetBundle->Unload(false);
}

std::string& LuaLoader::LuaPath() {
    return engine::Immortal<LooseScripts>().path;
}

std::string LuaLoader::LogFilePath() {
    return AssetDefine::ExternalSDCardsPath() + "require.log";
}

// The development script wins even with bundle mode off. Otherwise that mode decides: off gives an
// empty path and thus no bundle, on prefers the downloaded copy to the shipped one, whose
// existence is not checked here.
std::string LuaLoader::ChooseBundlePath(const std::string& shippedName) {
    if (engine::FileExists(DevScriptPath())) return DevScriptPath();
    if (!LauncherMode::s_AssetBundleMode) return "";
    const std::string downloaded = AssetDefine::ExternalSDCardsPath() + kLuaAssetBundleName;
    return engine::FileExists(downloaded) ? downloaded : ShippedBundlePath(shippedName);
}

void LuaLoader::LoadLuaAssetBundle(const std::string& path) {
    engine::LogInfo("LuaLoader::LoadLuaAssetBundle.  luaScript=" + path);
    try {
        XFileUtility::RefuseLinks(path);
    } catch (const std::exception& refusal) {
        // The bundle stays null after a refusal, and `LoadData` then goes straight to the loose
        // files.
        return XLogger::ERROR(std::string("LuaLoader::LoadLuaAssetBundle. ") + refusal.what());
    }
    m_ScriptsAssetBundle = engine::Bundle::OpenFile(path);
}

void LuaLoader::Record(const std::string& name) {
    if (s_RecordRequire) XLogger::RecordLog(LogFilePath(), name, kRecordTag);
}

std::optional<std::string> LuaLoader::LoadData(std::string& name) {
    if (!s_AssetBundleModeLocalCode && m_ScriptsAssetBundle) {
        if (auto script = GetLuaScript(name)) return script;
    }
    Record(name);
    // With the folder `Lua/`, "game.login" becomes `Lua/game/login.lua`.
    const std::string path = LuaPath() + engine::Replace(name, ".", "/") + ".lua";
    if (!engine::FileExists(path)) return std::nullopt;
    // Changed only on success; a failed lookup leaves the caller's name as it was.
    name = path;
    return engine::ReadFile(path);
}

std::optional<std::string> LuaLoader::GetLuaScript(const std::string& name) {
    if (m_Scripts) {
        if (const auto found = m_Scripts->find(name); found != m_Scripts->end()) {
            // Parked bytes are handed out once and moved, not copied; a second request for the
            // name reads the bundle again.
            std::string bytes = std::move(found->second);
            m_Scripts->erase(found);
            return bytes;
        }
    }
    if (!m_ScriptsAssetBundle) return std::nullopt;
    std::optional<std::string> bytes;
    if (m_ScriptsAssetBundle->Contains(name)) {
        const auto asset = m_ScriptsAssetBundle->Load<engine::TextAsset>(name);
        if (asset) bytes = asset->GetBytes();
        engine::DestroyNow(asset);
    }
    Record(name);
    // `PreLoadScript` may still have this name ahead of it; without this it would load the script
    // a second time.
    if (m_WaitLoadCodeNames) std::erase(*m_WaitLoadCodeNames, name);
    return bytes;
}

engine::Routine LuaLoader::PreLoadScript() {
    if (!m_ScriptsAssetBundle) co_return;
    if (!m_Scripts) m_Scripts.emplace();
    std::vector<std::string> names = m_ScriptsAssetBundle->GetAssetNames();
    std::ranges::partition(
        names, [](const std::string& name) { return !name.starts_with(kConfigPrefix); });
    m_WaitLoadCodeNames = std::move(names);
    while (!m_WaitLoadCodeNames->empty()) {
        // A copy, because `GetLuaScript` can erase from the list while the load below is awaited.
        // The erase at the end goes by name for the same reason, and does nothing if the name is
        // already gone.
        const std::string name = m_WaitLoadCodeNames->front();
        // So "game.login" and "game.config.item" are read ahead, while "game.config.db.item" and
        // names outside "game." are just dropped from the list and read when asked for.
        if (name.starts_with(kGamePrefix) && !name.starts_with(kDatabasePrefix) &&
            m_ScriptsAssetBundle) {
            const auto request =
                m_ScriptsAssetBundle->LoadAsync(name, engine::TypeOf<engine::TextAsset>());
            co_await request;
            const auto asset = request->GetAsset().As<engine::TextAsset>();
            if (asset && !m_Scripts->contains(name)) m_Scripts->emplace(name, asset->GetBytes());
            engine::DestroyNow(asset);
        }
        std::erase(*m_WaitLoadCodeNames, name);
    }
}

}  // namespace xgame
