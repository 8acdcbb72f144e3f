#pragma once

#include "engine/world/Component.h"

namespace xgame {

/// Deactivates and activates its node once at start, so that its components enable again.
class AnimationActiveStart : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AnimationActiveStart>&) {}

protected:
    void OnStart() override;
};

}  // namespace xgame
