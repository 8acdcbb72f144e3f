#pragma once

#include <string>

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Plays, at the press, the sound that suits the kind and state of its node's control.
class XButtonMusic : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::TypeBuilder<XButtonMusic>& type);

    void OnPointerDown(engine::PointerEvent& event) override;
    void PlayMusic() { PlayNamed(ChooseSound()); }
    void PlayNamed(const std::string& name);

    std::string normalMusicName;
    std::string grayMusicName;
    /// For a selected button outside any group.
    std::string cancelMusicName;
    bool isEnable = true;

private:
    std::string ChooseSound() const;
};

}  // namespace xgame::XGUI
