#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/records/XAssetsFiles.h"
#include "engine/base/Ref.h"

namespace engine {
class Bundle;
}

namespace xgame {

/// Reads the build records, shows the version label and installs an updated code library.
class UpdateUtility {
public:
    /// The bundle of the game's scripts.
    static constexpr const char* kScriptBundlePath = "00/00000000000000000000000000000000.asset";
    /// The bundle that carries the code library.
    static constexpr const char* kDllBundlePath = "00/00000000000000000000000000000001.asset";

    static void Describe(engine::TypeBuilder<UpdateUtility>& type);

    /// Throws on malformed text. `path` is only for the caller's messages.
    static std::shared_ptr<XVersionFile> DeVersion(std::string_view data, const std::string& path);
    /// From the text asset "version" of `bundle`, which it unloads. Null when there is none.
    static std::shared_ptr<XVersionFile> DeVersion(engine::Ref<engine::Bundle> bundle,
                                                   const std::string& path);
    /// Throws on malformed text, and on a repeated or unsafe path.
    static std::shared_ptr<XAssetsFiles> DeFileList(std::string_view data);

    /// The text of the first asset, and unloads the bundle; empty for no bundle or no text. Throws
    /// for a bundle without assets, which is no file list.
    static std::string ReadAssetList(engine::Ref<engine::Bundle> bundle);
    /// The same for a shipped bundle.
    static std::string ReadBuildinAssetList(const std::string& path);

    /// A line for the logs.
    static std::string GetVersionStrInfo(const XVersionFile& version);
    /// Shows the app's version and the content's revisions; the server's, where they differ, in
    /// green.
    static void SetUIVersionInfo(const XVersionFile* local, const XVersionFile* server);
    static void ShowTextTip(const std::string& text);

    /// Writes out the code library of a downloaded bundle and restarts the app. False, after an
    /// error, when there is no such bundle or it cannot be written: the launch then goes on.
    static bool InitDll();
};

}  // namespace xgame
