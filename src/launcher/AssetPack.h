#pragma once

#include <memory>
#include <string>

#include "engine/base/SharedObject.h"
#include "engine/world/Routine.h"

namespace engine {
class BundleRequest;
}

namespace xgame {

/// A pack of bundles that the store installs with the app. On the desktop the store is a folder of
/// the shipped files named after the pack, which is there at once or not at all.
class AssetPack : public engine::SharedObject {
public:
    static constexpr const char* kInstallTimePack = "pack";
    /// The store's error code for a pack that the app does not have.
    static constexpr const char* kPackUnavailable = "PACK_UNAVAILABLE";

    /// Starts fetching the pack.
    static std::shared_ptr<AssetPack> Retrieve(const std::string& name);
    /// Fetches the install-time pack and hands it to the bundle loaders, or logs why it cannot.
    static engine::Routine ServeInstallTimePack();

    explicit AssetPack(std::string folder, std::string error)
        : m_Folder(std::move(folder)), m_Error(std::move(error)) {}

    bool IsDone() const { return true; }
    /// The store's error code; empty once the pack is there.
    const std::string& GetError() const { return m_Error; }
    /// Reads a bundle of the pack, unchecked as the store has checked it.
    std::shared_ptr<engine::BundleRequest> OpenBundleAsync(const std::string& bundleName) const;

private:
    std::string m_Folder;
    std::string m_Error;
};

}  // namespace xgame
