#pragma once

#include "core/nodes/FXBehaviour.h"

namespace engine {
class SpriteMask;
}

namespace xgame::XGUI {

/// Limits its node's sprite mask to the orders just above the enclosing canvas's.
class XSpriteMaskOrder : public FXBehaviour {
public:
    static void Describe(engine::TypeBuilder<XSpriteMaskOrder>& type);

    /// Also runs at the start. Throws when the node has no sprite mask.
    void UpdateSortingOrder();
    /// The nearest canvas above this node, not the outermost.
    engine::Canvas* GetRootCanvas() const { return FindEnclosingCanvas(); }

private:
    void OnStart() override { UpdateSortingOrder(); }

    engine::Ref<engine::SpriteMask> m_SpriteMask;
};

}  // namespace xgame::XGUI
