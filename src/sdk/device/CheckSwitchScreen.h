#pragma once

#include <optional>
#include <string>

#include "engine/device/Screen.h"
#include "engine/world/Component.h"

namespace xgame {

/// Tells scripts how deep the screen's notch is and on which side, again after each turn.
class CheckSwitchScreen : public engine::Component {
public:
    static constexpr float kDefaultOffset = 80;

    static void Describe(engine::TypeBuilder<CheckSwitchScreen>& type);
    static CheckSwitchScreen& Instance();
    static void Initialize() { Instance(); }

    /// The host's report, "anything|offset". One of any other form is ignored.
    void ScreenAdaptation(const std::string& text);

    float offsetX = kDefaultOffset;
    /// `side` is 1 with the device turned left and -1 turned right. Not called while it is upright.
    engine::Callback<void(float offset, float side)> callLuaFun;

private:
    void OnFrame() override;
    void InitView();

    /// Nothing until the first report.
    std::optional<engine::ScreenOrientation> m_Orientation;
};

}  // namespace xgame
