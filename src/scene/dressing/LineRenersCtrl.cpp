/*
 * Applies one change to a whole group of line renderers. Both setters go through GetLineRenders,
 * which fills the list when it is empty and otherwise hands out the kept one, so a list that came
 * with the stored data is used as it is. Lines added below the node later are not noticed until
 * the list has been cleared.
 */
#include "scene/dressing/LineRenersCtrl.h"

#include "engine/particles/LineRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void LineRenersCtrl::Describe(engine::TypeBuilder<LineRenersCtrl>& type) {
    using L = LineRenersCtrl;
    type.Stored<&L::m_LineRenders>("m_lineRenders")
        .Stored<&L::m_UseWorldSpace>("m_useWorldSpace")
        .Property<&L::GetUseWorldSpace, &L::SetUseWorldSpace>("useWorldSpace")
        .Property<&L::GetLineRenders>("lineRenders")
        .Method<&L::SetPosition>("SetPosition(index, x, y, z)")
        .Method<&L::OnDestroy>("OnDestroy");
}

void LineRenersCtrl::SetPosition(int index, float x, float y, float z) {
    for (const auto& line : GetLineRenders()) {
        // The index is checked for each line by itself, since their lengths may differ: index 2
        // moves the third point of a longer line and skips a line of two points.
        if (line && index >= 0 && index < line->GetPositionCount()) {
            line->SetPosition(index, {x, y, z});
        }
    }
}

void LineRenersCtrl::SetUseWorldSpace(bool useWorldSpace) {
    m_UseWorldSpace = useWorldSpace;
    for (const auto& line : GetLineRenders()) {
        if (line) line->useWorldSpace = useWorldSpace;
    }
}

const LineRenersCtrl::Lines& LineRenersCtrl::GetLineRenders() {
    // A node with no lines leaves the list empty, so the search is repeated on each call.
    if (m_LineRenders.empty()) {
        for (auto* line : GetNode().GetComponentsInChildren<engine::LineRenderer>(true)) {
            m_LineRenders.emplace_back(line);
        }
    }
    return m_LineRenders;
}

void LineRenersCtrl::OnDestroy() {
    m_LineRenders.clear();
}

}  // namespace xgame
