#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/world/Component.h"

namespace test {

/// Writes each of its steps into one shared trace, and then runs what a test has set for that step.
struct Probe : engine::Component {
    static std::string TakeTrace() { return std::exchange(s_Trace, ""); }

    void Note(const std::string& step) {
        s_Trace += (s_Trace.empty() ? "" : " ") + GetName() + "." + step;
        on[step]();
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnFixedStep() override { ++fixedSteps; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnMoved() override { ++moves; }

    static inline std::string s_Trace;
    std::map<std::string, engine::Callback<void()>> on;
    int fixedSteps = 0;
    int moves = 0;
};

}  // namespace test
