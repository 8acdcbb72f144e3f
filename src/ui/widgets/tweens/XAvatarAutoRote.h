#pragma once

#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Spins its node about its own vertical axis.
class XAvatarAutoRote : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XAvatarAutoRote>& type);

    /// Degrees per second.
    float speed = 20;

private:
    void OnFrame() override;
};

}  // namespace xgame::XGUI
