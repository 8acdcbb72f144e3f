/*
 * Starts an asset load on construction and reports its end through CheckDone, which the owner
 * calls until it returns true.
 */
#include "fight/assets/MapftLoadWait.h"

#include "assets/AssetManager.h"
#include "assets/AssetUtility.h"
#include "engine/world/SceneNode.h"

namespace xgame::fight {

using AssetManagement::AssetInternalLoader;

MapftLoadWait::MapftLoadWait(std::string path, const engine::TypeInfo& type)
    : path(std::move(path)) {
    if (!this->path.empty() && AssetManagement::AssetUtility::Contains(this->path))
        m_Loader = AssetManagement::AssetManager::Instance().LoadBundleAsset(this->path, type);
}

void MapftLoadWait::CallFinish() const {
    onComplete(m_Loader);
}

bool MapftLoadWait::CheckDone() {
    if (m_Loader) {
        if (!m_Loader->IsDone()) return false;
    } else if (onComplete) {
        // A name that started no load ends at the first poll, with a failed loader in place of
        // null. CallFinish, in contrast, passes the null on.
        m_Loader = AssetInternalLoader::Make(NonExiste, engine::TypeOf<engine::SceneNode>());
    }
    // The owner may drop this wait from inside its callback.
    const Completion finish = onComplete;
    const Loader loader = m_Loader;
    finish(loader);
    return true;
}

}  // namespace xgame::fight
