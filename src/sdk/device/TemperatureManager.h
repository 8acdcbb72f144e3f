#pragma once

#include <string>

#include "engine/world/Component.h"

namespace xgame {

/// Receives the host's battery temperature, which it asks for when it starts, and can show it.
class TemperatureManager : public engine::Component {
public:
    using TemperatureBroadcastFunc = engine::Callback<void(int temperature)>;
    using TemperatureException = engine::Callback<void()>;

    static void Describe(engine::TypeBuilder<TemperatureManager>& type);
    static TemperatureManager& Instance();

    /// Only in SDK mode. A failure of the host calls `exception` and is then thrown.
    void StartGetTemperature(const TemperatureException& exception);
    void StopGetTemperature(const TemperatureException& exception);
    /// The host's report. One that is no integer is ignored.
    void TemperatureBroadcast(const std::string& text);

    int temperatureInt = 0;  ///< In tenths of a degree Celsius.
    bool isShowTemperature = false;
    TemperatureBroadcastFunc temperatureFunc;

private:
    void OnStart() override { StartGetTemperature(nullptr); }
    void OnFrame() override;
};

}  // namespace xgame
