#pragma once

#include "engine/world/Component.h"

namespace xgame {

/// Marks a node whose clicks, passed through an `XPassEvent` that honours markers, keep that
/// layer's own `onClick` quiet.
class XPreventClick : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XPreventClick>&) {}
};

}  // namespace xgame
