#include "sdk/device/CheckSwitchScreen.h"

#include "core/Service.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {
namespace {

using engine::Screen;
using enum engine::ScreenOrientation;

std::string NameOf(engine::ScreenOrientation orientation) {
    switch (orientation) {
        case Portrait: return "Portrait";
        case PortraitUpsideDown: return "PortraitUpsideDown";
        case LandscapeLeft: return "LandscapeLeft";
        case LandscapeRight: return "LandscapeRight";
    }
    return "";
}

}  // namespace

void CheckSwitchScreen::Describe(engine::TypeBuilder<CheckSwitchScreen>& type) {
    type.Property<&Instance>("instance")
        .Function<&Initialize>("Initialize")
        .Field<&CheckSwitchScreen::offsetX>("OffsetX")
        .Field<&CheckSwitchScreen::callLuaFun>("callLuaFun")
        .Method<&CheckSwitchScreen::ScreenAdaptation>("ScreenAdaptation(text)")
        .Message<&CheckSwitchScreen::ScreenAdaptation>("ScreenAdaptation");
}

CheckSwitchScreen& CheckSwitchScreen::Instance() {
    // The host addresses the node by this spelling.
    return Service<CheckSwitchScreen>::Get({.name = "ScreenAdapation", .adoptsExisting = true});
}

void CheckSwitchScreen::ScreenAdaptation(const std::string& text) {
    engine::LogInfo("ScreenAdaptation:" + NameOf(Screen::GetOrientation()));
    engine::LogInfo("size:" + text);
    const std::vector<std::string> fields = engine::Split(text, '|');
    const auto offset = fields.size() > 1 ? engine::ParseInt(fields[1]) : std::nullopt;
    if (!offset) return;
    offsetX = *offset == 0 ? kDefaultOffset : static_cast<float>(*offset);
    InitView();
}

void CheckSwitchScreen::OnFrame() {
    if (m_Orientation && m_Orientation != Screen::GetOrientation()) InitView();
}

void CheckSwitchScreen::InitView() {
    m_Orientation = Screen::GetOrientation();
    if (m_Orientation == LandscapeLeft) {
        callLuaFun(offsetX, 1);
    } else if (m_Orientation == LandscapeRight) {
        callLuaFun(offsetX, -1);
    }
}

}  // namespace xgame
