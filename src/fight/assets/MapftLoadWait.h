#pragma once

#include <memory>
#include <string>

#include "assets/AssetInternalLoader.h"
#include "engine/base/Callback.h"

namespace xgame::fight {

/// One asset load that its owner polls each frame, rather than waiting for the loader's callback.
///
/// Polling leaves the loader's own callbacks, which every requester of the asset shares, alone. A
/// name that the asset service does not know starts nothing; the owner's callback is then given a
/// loader that has failed with the text "Non-existe".
class MapftLoadWait {
public:
    using Loader = std::shared_ptr<AssetManagement::AssetInternalLoader>;
    using Completion = engine::Callback<void(const Loader& loader)>;

    static constexpr const char* NonExiste = AssetManagement::AssetInternalLoader::NonExist;

    MapftLoadWait(std::string path, const engine::TypeInfo& type);

    /// True without a loader, or once it is done.
    bool IsDone() const { return !m_Loader || m_Loader->IsDone(); }
    /// Calls `onComplete` with the loader, which may be null.
    void CallFinish() const;
    /// The poll: false while the load goes on; once it is over, calls `onComplete` and returns
    /// true, after which the owner drops the wait.
    bool CheckDone();

    const Loader& GetLoader() const { return m_Loader; }

    /// A tag of the owner's.
    int type = 0;
    const std::string path;
    /// A key of the owner's.
    std::string keys;
    Completion onComplete;

private:
    Loader m_Loader;
};

}  // namespace xgame::fight
