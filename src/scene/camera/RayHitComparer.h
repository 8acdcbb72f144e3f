#pragma once

#include "engine/physics/RaycastHit.h"

namespace xgame {

/// Orders cast hits nearest first; an empty hit counts as distance 0.
class RayHitComparer {
public:
    /// Below 0 when `a` is nearer, 0 when both are as far, above 0 when `b` is nearer.
    static int Compare(const engine::RaycastHit& a, const engine::RaycastHit& b) {
        return (a.distance > b.distance) - (a.distance < b.distance);
    }

    bool operator()(const engine::RaycastHit& a, const engine::RaycastHit& b) const {
        return Compare(a, b) < 0;
    }
};

}  // namespace xgame
