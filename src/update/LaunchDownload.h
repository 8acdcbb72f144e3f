#pragma once

#include <cstdint>
#include <string>

#include "assets/records/XAssetsFiles.h"
#include "engine/base/Ref.h"
#include "engine/world/Routine.h"

namespace xgame {

class AssetFileDownloadQueue;
class LaunchUpdate;

/// Fetches the files that the game needs before it starts, with a download queue on the update's
/// node. A large download waits for the user's word; a failed file pauses the queue until the
/// user, or the network's return, resumes it. Nothing here ends the update with an error.
class LaunchDownload {
public:
    explicit LaunchDownload(LaunchUpdate& owner) : m_Owner(owner) {}

    /// Saves the files under `saveFolder`, or in their own place when it is empty.
    engine::Routine Run(XAssetsFiles::Files files, std::string saveFolder);

private:
    engine::Routine ConfirmDownloadSize(std::int64_t bytes);
    /// Shows the queue's progress until it is done or paused.
    engine::Routine ShowProgress(std::int64_t total);
    /// Waits for the user's word, or for the network, after a failed file.
    engine::Routine WaitToResume();
    void OnBeginDownload() const;
    void OnEndDownloadStep() const;

    LaunchUpdate& m_Owner;
    engine::Ref<AssetFileDownloadQueue> m_Queue;
    /// The bar never moves back, though the queue's count begins anew.
    float m_Shown = 0;
};

}  // namespace xgame
