#include "launcher/AssetPack.h"

#include <filesystem>

#include "engine/base/Paths.h"
#include "engine/content/Bundle.h"
#include "engine/device/AppFolders.h"

namespace xgame {

std::shared_ptr<AssetPack> AssetPack::Retrieve(const std::string& name) {
    const std::string folder = engine::JoinPath(engine::AppFolders::Shipped(), name);
    const bool isThere = std::filesystem::is_directory(folder);
    return std::make_shared<AssetPack>(folder, isThere ? "" : kPackUnavailable);
}

std::shared_ptr<engine::BundleRequest> AssetPack::OpenBundleAsync(
    const std::string& bundleName) const {
    return engine::Bundle::OpenFileAsync(engine::JoinPath(m_Folder, bundleName));
}

}  // namespace xgame
