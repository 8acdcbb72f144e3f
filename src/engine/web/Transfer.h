#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

/// What a transfer's own thread and the threads that watch it share.
struct Transfer {
    /// The received share of the announced size; 0 while that is unknown.
    float Progress() const;

    std::atomic<int64_t> receivedBytes = 0;
    std::atomic<int64_t> expectedBytes = 0;
    std::atomic<bool> isCancelled = false;
};

/// Runs `work` on a thread of its own, which nobody has to join, so giving a transfer up never
/// blocks. `transfer` lives until the work ends, and is cancelled when the process exits.
void RunTransfer(std::shared_ptr<Transfer> transfer, std::function<void()> work);

}  // namespace engine
