/*
 * Runs loads in two stages: work on the thread pool, then `Finish` on the main thread. `Start`
 * puts the request in a shared list, which keeps it alive, and `AdvanceAll` visits that list at
 * each frame start and removes what is done. The two threads share only the `Job`, whose
 * `hasEnded` flag hands it over to the main thread.
 */
#include "engine/content/LoadRequest.h"

#include <stdexcept>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/ThreadPool.h"
#include "engine/content/Mistakes.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/World.h"

namespace engine {
namespace {

/// The rest of the progress stands for the main thread's part.
constexpr float kBackgroundShare = 0.9f;

using Requests = std::vector<std::shared_ptr<LoadRequest>>;

struct Running : Requests {
    Running() {
        World::On(World::Phase::FrameStart).Add([] { LoadRequest::AdvanceAll(); });
        // Work that is still going on keeps its own hold on its `Job`, so dropping the requests
        // here does not pull it away.
        World::On(World::Phase::Shutdown).Add([this] { clear(); });
    }
};

}  // namespace

void LoadRequest::Describe(TypeBuilder<LoadRequest>& type) {
    type.Property<&LoadRequest::IsDone>("isDone")
        .Property<&LoadRequest::GetProgress>("progress")
        .Property<&LoadRequest::GetError>("error")
        .Field<&LoadRequest::onComplete>("onComplete");
}

void LoadRequest::AdvanceAll() {
    Requests& running = Immortal<Running>();
    // Goes over a copy, because a callback may start another request and so grow the list during
    // the loop.
    for (const auto& request : Requests(running)) request->Advance();
    std::erase_if(running, [](const auto& request) { return request->IsDone(); });
}

bool LoadRequest::IsAnyRunning() {
    return !Immortal<Running>().empty();
}

float LoadRequest::GetProgress() const {
    // Work at 0.5 shows as 0.45, and ended work stays at 0.9 until `Finish` is through.
    return m_IsDone ? 1 : m_Job->progress * kBackgroundShare;
}

void LoadRequest::Start(std::string subject, Work work) {
    m_Subject = std::move(subject);
    Immortal<Running>().push_back(Share(*this));
    // Without work the job counts as ended at once, so the next `Advance` goes straight to
    // `Finish`.
    m_Job->hasEnded = !work;
    if (!work) return;
    ThreadPool::Shared().Run([job = m_Job, work = std::move(work)] {
        try {
            work(job->progress);
        } catch (const std::exception& error) {
            job->error = error.what();
        }
        job->progress = 1;
        // Set last: `error` is a plain string, and the main thread reads it only after it has seen
        // this flag.
        job->hasEnded = true;
    });
}

void LoadRequest::Advance() {
    if (m_IsDone || !m_Job->hasEnded) return;
    Mistakes mistakes;
    mistakes.At(m_Subject, [&] {
        if (!m_Job->error.empty()) throw std::runtime_error(m_Job->error);
        // When this gives false the request stays in the list, and `Finish` is called again next
        // frame.
        m_IsDone = Finish();
    });
    if (!mistakes.IsEmpty()) {
        m_IsDone = true;
        m_Error = mistakes.ToString();
        LogError(m_Error);
    }
    // Failed requests get here as well, so a callback has to look at the error to tell how it
    // went.
    if (m_IsDone) onComplete.Take().CallEachGuarded();
}

}  // namespace engine
