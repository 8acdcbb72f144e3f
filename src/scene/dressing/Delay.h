#pragma once

#include "engine/world/Component.h"

namespace xgame {

/// Hides its node when it starts and shows it again after a while.
class Delay : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Delay>& type);

    void DelayFunc();

private:
    void OnStart() override;

    float m_DelayTime = 1;
};

}  // namespace xgame
