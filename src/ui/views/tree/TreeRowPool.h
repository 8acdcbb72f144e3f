#pragma once

#include <deque>
#include <map>

#include "engine/base/Ref.h"

namespace engine {
class SceneNode;
}

namespace xgame::XGUI {

struct ListTreeObj;

/// The row objects of a tree list that no row shows, pooled per layer. A layer whose pool is
/// empty makes another from its template.
class TreeRowPool {
public:
    /// A pooled object of the layer, or a copy of `row`'s template pinned to the top left; null
    /// when there is neither.
    engine::Ref<engine::SceneNode> Take(int layer, const ListTreeObj* row);
    /// Hides the object and keeps it for the layer, where it stands in the hierarchy.
    void Give(int layer, const engine::Ref<engine::SceneNode>& node);

private:
    std::map<int, std::deque<engine::Ref<engine::SceneNode>>> m_Pools;
};

}  // namespace xgame::XGUI
