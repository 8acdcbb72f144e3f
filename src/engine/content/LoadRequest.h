#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Waitable.h"
#include "engine/script/Describable.h"

namespace engine {

/// A load that goes on in the background and ends on the main thread, at the start of a later
/// frame, whether or not anyone holds it. A routine can wait for it.
class LoadRequest : public Waitable {
public:
    static void Describe(TypeBuilder<LoadRequest>& type);

    /// Moves every running request on. The frame loop calls it.
    static void AdvanceAll();
    /// True while some request has yet to end, in the background or on the main thread.
    static bool IsAnyRunning();

    bool IsDone() const { return m_IsDone; }
    bool IsPending() override { return !m_IsDone; }
    /// From 0 to 1.
    float GetProgress() const;
    /// Empty unless it has failed. A failure is logged too.
    const std::string& GetError() const { return m_Error; }

    Callback<void()> onComplete;

protected:
    /// Runs on another thread, and may outlive the request. It sets its progress, from 0 to 1.
    using Work = std::function<void(std::atomic<float>& progress)>;

    /// `subject` names the file in errors.
    void Start(std::string subject, Work work = nullptr);

    /// Called once a frame after the work has succeeded, until it returns true or throws.
    virtual bool Finish() = 0;

private:
    struct Job {
        std::atomic<float> progress = 0;
        std::atomic<bool> hasEnded = false;
        /// Read only once the job has ended.
        std::string error;
    };

    void Advance();

    const std::shared_ptr<Job> m_Job = std::make_shared<Job>();
    std::string m_Subject;
    std::string m_Error;
    bool m_IsDone = false;
};

}  // namespace engine
