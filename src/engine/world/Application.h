#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/script/Describable.h"

namespace engine {

/// The running program: its frame loop, its identity, and the notices that the system gives it.
class Application {
public:
    struct RunOptions {
        /// Stops after this many frames.
        std::optional<int> frames;
        /// Every clock advances by this much a frame, and the rate is not capped.
        std::optional<float> fixedStep;
        /// After the last frame, before `s_OnQuit`: the program's own, which scripts cannot
        /// replace.
        std::function<void()> afterLastFrame;
    };

    static void Describe(TypeBuilder<Application>& type);

    /// Steps frames until `Quit`, shuts the world down and returns the exit status.
    static int Run(const RunOptions& options);
    /// Ends the loop after the current frame. The first status given holds.
    static void Quit(int status = 0);
    static bool IsQuitting() { return s_ExitStatus.has_value(); }

    /// Frames a second; 0 or less leaves the rate uncapped.
    static inline int s_TargetFrameRate = 60;
    static inline std::string s_Identifier = "xgame";
    static inline std::string s_Version = "1.0.0";
    /// What the command line gives the game itself, in order.
    static inline std::vector<std::string> s_Arguments;

    /// With true when the app goes to the background, and false when it comes back.
    static inline Callback<void(bool paused)> s_OnPause;
    static inline Callback<void()> s_OnLowMemory;
    /// After the last frame, while every component is still there.
    static inline Callback<void()> s_OnQuit;

private:
    static inline std::optional<int> s_ExitStatus;
};

}  // namespace engine
