#include "sdk/device/TemperatureManager.h"

#include "core/Service.h"
#include "core/config/XConfig.h"
#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/device/Screen.h"
#include "engine/script/TypeBuilder.h"
#include "sdk/HostManager.h"

namespace xgame {
namespace {

constexpr char kSensorClass[] = "com.vorel.manager.SensorTemperatureManager";
constexpr float kTenthsPerDegree = 10;
constexpr float kLabelFromRight = 100;
constexpr float kLabelTop = 10;
constexpr float kLabelWidth = 200;
constexpr float kLabelHeight = 80;

}  // namespace

void TemperatureManager::Describe(engine::TypeBuilder<TemperatureManager>& type) {
    type.Property<&Instance>("Instance")
        .Field<&TemperatureManager::temperatureInt>("temperatureInt")
        .Field<&TemperatureManager::isShowTemperature>("isShowTemperature")
        .Field<&TemperatureManager::temperatureFunc>("temperatureFunc")
        .Method<&TemperatureManager::StartGetTemperature>("StartGetTemperature(exception)")
        .Method<&TemperatureManager::StopGetTemperature>("StopGetTemperature(exception)")
        .Method<&TemperatureManager::TemperatureBroadcast>("TemperatureBroadcast(text)")
        .Message<&TemperatureManager::TemperatureBroadcast>("TemperatureBroadcast");
}

TemperatureManager& TemperatureManager::Instance() {
    return Service<TemperatureManager>::Get({"Temperature"});
}

void TemperatureManager::StartGetTemperature(const TemperatureException& exception) {
    const auto config = XConfig::GetDefaultConfig();
    if (!config || !config->IsSDKPattern()) return;
    HostManager{kSensorClass}.Ask("StartGetTemperature", "————调用了获取安卓电池温度方法————",
                                  exception);
}

void TemperatureManager::StopGetTemperature(const TemperatureException& exception) {
    HostManager{kSensorClass}.Ask("StopGetTemperature", "————调用了关闭安卓电池温度方法————",
                                  exception);
}

void TemperatureManager::TemperatureBroadcast(const std::string& text) {
    const auto tenths = engine::ParseInt(text);
    if (!tenths) return;
    temperatureInt = *tenths;
    temperatureFunc(*tenths);
}

void TemperatureManager::OnFrame() {
    if (!isShowTemperature || temperatureInt == 0) return;
    const float left = engine::Screen::GetSize().x - kLabelFromRight;
    const float degrees = static_cast<float>(temperatureInt) / kTenthsPerDegree;
    engine::ImmediateGui::Label(
        {left, kLabelTop, kLabelWidth, kLabelHeight},
        engine::Format("<color=#00ff00><size=30>{0}℃</size></color>", degrees));
}

}  // namespace xgame
