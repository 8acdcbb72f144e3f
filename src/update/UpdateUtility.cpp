/*
 * Decodes version records and file lists, builds the version label and unpacks a downloaded code
 * library. The bundle readers copy out the text they need and unload the bundle, and the version
 * text is parsed only after that. InitDll stands apart from them: it opens the downloaded bundle
 * itself, writes its text assets into the data folder as library files, and restarts the app once
 * they are all written.
 */
#include "update/UpdateUtility.h"

#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/content/Bundle.h"
#include "engine/content/TextAsset.h"
#include "engine/script/Stored.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Application.h"
#include "sdk/device/XMobileUtility.h"
#include "ui/startup/DefaultLoaderGUI.h"
#include "ui/startup/SystemTipGUI.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;
using engine::Format;

}  // namespace

void UpdateUtility::Describe(engine::TypeBuilder<UpdateUtility>& type) {
    using U = UpdateUtility;
    // DeVersion is overloaded, so its address alone would be ambiguous as a template argument;
    // each lambda picks one overload by its parameter types.
    type.Function<[](std::string_view data, const std::string& path) {
            return DeVersion(data, path);
        }>("DeVersion(data, path)")
        .Function<[](engine::Ref<engine::Bundle> bundle, const std::string& path) {
            return DeVersion(std::move(bundle), path);
        }>("DeVersion(bundle, path)")
        .Function<&U::DeFileList>("DeFileList(data)")
        .Function<&U::ReadAssetList>("ReadAssetList(bundle)")
        .Function<&U::ReadBuildinAssetList>("ReadBuildinAssetList(path)")
        .Function<&U::GetVersionStrInfo>("GetVersionStrInfo(version)")
        .Function<&U::SetUIVersionInfo>("SetUIVersionInfo(localVersion, serverVersion)")
        .Function<&U::ShowTextTip>("ShowTextTip(text)")
        .Function<&U::InitDll>("InitDll");
}

std::shared_ptr<XVersionFile> UpdateUtility::DeVersion(std::string_view data, const std::string&) {
    return std::make_shared<XVersionFile>(engine::FromJson<XVersionFile>(data));
}

std::shared_ptr<XVersionFile> UpdateUtility::DeVersion(engine::Ref<engine::Bundle> bundle,
                                                       const std::string& path) {
    if (!bundle) return nullptr;
    const auto text = bundle->Load<engine::TextAsset>("version");
    // A missing asset and an empty text both count as a damaged file, and the bundle is unloaded
    // on this path too.
    if (!text || text->GetText().empty()) {
        XLogger::ErrorFormat("LaunchUpdate::CheckVersion() 版本文件损坏 ! path={0}", path);
        bundle->Unload(true);
        return nullptr;
    }
    const std::string data(text->GetText());
    // The text is copied before the unload and parsed after it, so a parse that throws does not
    // leave the bundle loaded.
    bundle->Unload(true);
    // Only a record within its bounds is logged.
    auto version = DeVersion(data, path);
    engine::LogInfo(data);
    return version;
}

std::shared_ptr<XAssetsFiles> UpdateUtility::DeFileList(std::string_view data) {
    return XAssetsFiles::Decode(data);
}

std::string UpdateUtility::ReadAssetList(engine::Ref<engine::Bundle> bundle) {
    if (!bundle) return "";
    // Tested before front() below, which is undefined on an empty list of names.
    if (bundle->GetAssetNames().empty()) {
        bundle->Unload(true);
        throw std::runtime_error("the file list's bundle holds no asset");
    }
    // Only the first asset counts, whatever its name. If it does not load as a text asset, the
    // caller gets an empty string, not an exception.
    const auto text = bundle->Load<engine::TextAsset>(bundle->GetAssetNames().front());
    std::string data = text ? std::string(text->GetText()) : "";
    bundle->Unload(true);
    return data;
}

std::string UpdateUtility::ReadBuildinAssetList(const std::string& path) {
    std::string error;
    return ReadAssetList(XFileUtility::ReadStreamingAssetBundle(path, error));
}

// Dev revision 40 built on D1 and art revision 30 built on D2 give "Dev:40|D1 Art:30|D2 files:...
// manifest:...", with the two md5 values at the end.
std::string UpdateUtility::GetVersionStrInfo(const XVersionFile& version) {
    return Format("Dev:{0}|{1} Art:{2}|{3} files:{4} manifest:{5}", version.devVersion.svnVer,
                  version.devVersion.buildDate, version.artVersion.svnVer,
                  version.artVersion.buildDate, version.filesMd5, version.manifestMd5);
}

// Either record may be null; without a local one the server's is ignored and only the app version
// shows. Example: app 1.2, local art 30 and dev 40, server art 31 and dev 40 give "Art
// 1.2.30", then " - 31" in green, and on the second line "Dev   1.2.40" with nothing added.
void UpdateUtility::SetUIVersionInfo(const XVersionFile* local, const XVersionFile* server) {
    const std::string& app = engine::Application::s_Version;
    std::string label = Format("Art     {0}", app);
    if (local) {
        const std::string& art = local->artVersion.svnVer;
        const std::string& dev = local->devVersion.svnVer;
        label += Format(".{0}", art);
        if (server && server->artVersion.svnVer != art)
            label += Format("<color=#00ff00> - {0}</color>", server->artVersion.svnVer);
        label += Format("\nDev   {0}.{1}", app, dev);
        if (server && server->devVersion.svnVer != dev)
            label += Format("<color=#00ff00> - {0}</color>", server->devVersion.svnVer);
    } else {
        label += Format("\nDev   {0}", app);
    }
    DefaultLoaderGUI::SetVerText(label);
}

void UpdateUtility::ShowTextTip(const std::string& text) {
    SystemTipGUI::ShowTip(text);
}

bool UpdateUtility::InitDll() {
    const std::string path = AssetDefine::ExternalSDCardsPath() + kDllBundlePath;
    if (!engine::FileExists(path)) {
        XLogger::ErrorFormat("UpdateUtility::InitDll error:{0}", "no code library at " + path);
        return false;
    }
    try {
        XFileUtility::RefuseLinks(path);
        const auto bundle = engine::Bundle::OpenFile(path);
        if (!bundle) throw std::runtime_error("damaged bundle " + path);
        for (const std::string& name : bundle->GetAssetNames()) {
            const auto library = bundle->Load<engine::TextAsset>(name);
            // Assets that are not text assets are passed over, not treated as errors.
            if (!library) continue;
            // An asset named core becomes core.dll. The check below sees the name with its suffix,
            // exactly as it is joined to the folder.
            const std::string file = Format("{0}.dll", name);
            // The names come from a download, so they may not leave the folder.
            if (!engine::IsSafeRelativePath(file)) {
                // The handler below lies outside the scope of `bundle`, so it could not unload it.
                bundle->Unload(true);
                throw std::runtime_error("unsafe library name " + name);
            }
            XFileUtility::WriteBytes(engine::JoinPath(AssetDefine::DataDataPath(), file),
                                     library->GetBytes());
        }
        bundle->Unload(true);
        // The restart comes last, when the libraries are written and the bundle is unloaded. An
        // exception before this point ends in the handler, which returns false without restarting.
        XMobileUtility::RestartApplication();
        return true;
    } catch (const std::exception& error) {
        XLogger::ErrorFormat("UpdateUtility::InitDll error:{0}", error.what());
        return false;
    }
}

}  // namespace xgame
