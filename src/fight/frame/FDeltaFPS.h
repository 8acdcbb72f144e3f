#pragma once

#include <memory>

#include "core/fight/ActionX.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame::fight {

/// The fight's frame-rate monitor: it samples the rate every `UpdateInterval` seconds and raises
/// `OnEvent` every 8 seconds of real time that the rate stays below `LowFrame`.
class FDeltaFPS : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<FDeltaFPS>& type);
    static FDeltaFPS& Instance();
    /// The same, for scripts to share.
    static std::shared_ptr<FDeltaFPS> Shared();

    /// One frame of `deltaTime` seconds; a frame of no time is not sampled.
    void UpdateEx(float deltaTime, float time);
    /// Starts a new sampling period.
    void Reset();
    void CallChangeEvent();

    /// The low-frame-rate event.
    XGame::ActionX<> onEvent;
    /// Seconds of the fight clock in one sampling period.
    float updateInterval = 0.1f;
    /// The instantaneous rates summed in this period.
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    /// The last rate measured.
    float fps = 0;
    int updateNum = 0;
    /// The unscaled time at which the rate fell below `LowFrame`, or 0.
    float frameLowTime = 0;
    int lowFrame = 15;
};

}  // namespace xgame::fight
