#pragma once

#include <string>
#include <vector>

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Plays one of its sounds, chosen at random, at the press.
class XButtonRandomMusic : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::TypeBuilder<XButtonRandomMusic>& type);

    void OnPointerDown(engine::PointerEvent& event) override;

    bool isEnable = true;
    std::vector<std::string> audiomusicName{"ui_guanbi01.ogg", "ui_guanbi02.ogg",
                                            "ui_guanbi03.ogg"};
};

}  // namespace xgame::XGUI
