#include "engine/web/Transfer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

#include <curl/curl.h>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

// Only a name lookup, which cannot be interrupted, takes this long to notice its cancellation.
constexpr std::chrono::seconds kExitPatience{2};

/// The transfers in flight. They must end before the libraries beneath them shut down.
class RunningTransfers {
public:
    RunningTransfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        std::atexit([] { Immortal<RunningTransfers>().CancelAndWait(); });
    }

    void Start(const std::shared_ptr<Transfer>& transfer, std::function<void()> work) {
        const std::scoped_lock lock(m_Mutex);
        std::thread([this, transfer, work = std::move(work)] {
            work();
            Remove(transfer.get());
        }).detach();
        m_Transfers.insert(transfer.get());
    }

private:
    void Remove(Transfer* transfer) {
        const std::scoped_lock lock(m_Mutex);
        m_Transfers.erase(transfer);
        m_Ended.notify_all();
    }

    void CancelAndWait() {
        std::unique_lock lock(m_Mutex);
        for (Transfer* transfer : m_Transfers) transfer->isCancelled = true;
        m_Ended.wait_for(lock, kExitPatience, [this] { return m_Transfers.empty(); });
    }

    std::mutex m_Mutex;
    std::condition_variable m_Ended;
    std::set<Transfer*> m_Transfers;
};

}  // namespace

float Transfer::Progress() const {
    const int64_t expected = expectedBytes;
    if (expected <= 0) return 0;
    return std::min(static_cast<float>(receivedBytes) / static_cast<float>(expected), 1.0f);
}

void RunTransfer(std::shared_ptr<Transfer> transfer, std::function<void()> work) {
    Immortal<RunningTransfers>().Start(transfer, std::move(work));
}

}  // namespace engine
