/*
 * Serves the store's install-time pack from a plain folder of the shipped files. The routine
 * retrieves the pack and sets a hook in AssetBundleLoader that opens bundles from that folder by
 * name.
 */
#include "launcher/AssetPack.h"

#include <filesystem>

#include "assets/bundles/AssetBundleLoader.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/content/Bundle.h"
#include "engine/device/AppFolders.h"
#include "engine/world/WorldMarshal.h"

namespace xgame {

std::shared_ptr<AssetPack> AssetPack::Retrieve(const std::string& name) {
    const std::string folder = engine::JoinPath(engine::AppFolders::Shipped(), name);
    // A missing folder still gives a pack, one that carries the error code, so callers test
    // GetError and not the pointer.
    const bool isThere = std::filesystem::is_directory(folder);
    return std::make_shared<AssetPack>(folder, isThere ? "" : kPackUnavailable);
}

engine::Routine AssetPack::ServeInstallTimePack() {
    const auto request = Retrieve(kInstallTimePack);
    while (!request->IsDone()) co_await engine::NextFrame();
    if (!request->GetError().empty()) {
        engine::LogError(engine::Format("Couldn't load bundle {0} : {1}", kInstallTimePack,
                                        request->GetError()));
        co_return;
    }
    engine::LogInfo("LoadAssetBundlesFromAssetPacksIn ");
    // The hook captures the shared pointer, which keeps the pack alive after this routine has
    // ended.
    AssetManagement::AssetBundleLoader::s_PlayAssetPackRequest =
        [request](const std::string& name) { return request->OpenBundleAsync(name); };
    engine::LogInfo("LoadAssetBundlesFromAssetPacksIn complete");
}

std::shared_ptr<engine::BundleRequest> AssetPack::OpenBundleAsync(
    const std::string& bundleName) const {
    return engine::Bundle::OpenFileAsync(engine::JoinPath(m_Folder, bundleName));
}

}  // namespace xgame
