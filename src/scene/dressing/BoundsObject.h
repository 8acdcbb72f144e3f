#pragma once

#include "engine/math/Bounds.h"
#include "engine/world/Component.h"

namespace xgame {

/// A box that a scene gives about itself: its centre lies this far from the node's world position.
class BoundsObject : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BoundsObject>& type);

    engine::Bounds bounds;
};

}  // namespace xgame
