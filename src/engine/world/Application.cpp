#include "engine/world/Application.h"

#include <chrono>
#include <thread>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"

namespace engine {
namespace {

/// Holds the loop to the target frame rate.
class Pacer {
public:
    /// Waits until the next frame is due and returns the seconds since the last.
    float WaitForFrame(int framesPerSecond) {
        if (framesPerSecond > 0) {
            // Counted from when the last frame was due, so that oversleeping does not add up.
            const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
            m_Due = std::max(m_Due + period, Clock::now());
            std::this_thread::sleep_until(m_Due);
        }
        const auto now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(m_Last, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_Due;
    Clock::time_point m_Last = Clock::now();
};

}  // namespace

void Application::Describe(TypeBuilder<Application>& type) {
    type.Function<&Application::Quit>("Quit(status)", 0)
        .Property<&Application::IsQuitting>("isQuitting")
        .Field<&s_TargetFrameRate>("targetFrameRate")
        .Property<&s_Identifier>("identifier")
        .Property<&s_Version>("version")
        .Field<&s_Arguments>("arguments")
        .Field<&s_OnPause>("onPause")
        .Field<&s_OnLowMemory>("onLowMemory")
        .Field<&s_OnQuit>("onQuit");
}

int Application::Run(const RunOptions& options) {
    if (options.fixedStep) Time::UseSteppedClock();
    Pacer pacer;
    for (int frame = 0; !IsQuitting() && frame != options.frames; ++frame) {
        World::Step(options.fixedStep ? *options.fixedStep : pacer.WaitForFrame(s_TargetFrameRate));
    }
    if (options.afterLastFrame) Guarded(options.afterLastFrame);
    s_OnQuit.Take().CallEachGuarded();
    s_OnPause.Clear();
    s_OnLowMemory.Clear();
    World::Shutdown();
    return s_ExitStatus.value_or(0);
}

void Application::Quit(int status) {
    if (!s_ExitStatus) s_ExitStatus = status;
}

}  // namespace engine
