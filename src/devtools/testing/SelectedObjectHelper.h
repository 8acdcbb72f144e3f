#pragma once

#include <vector>

#include "engine/canvas/events/RaycastResult.h"
#include "engine/world/Component.h"

namespace xgame {

/// For test scenes: Ctrl and a right click collect the interface elements under the mouse, for a
/// developer to look at in a debugger.
class SelectedObjectHelper : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SelectedObjectHelper>& type);

    /// Topmost first.
    const std::vector<engine::RaycastResult>& GetRaycastResult() const { return m_RaycastResult; }

private:
    void OnFrame() override;

    std::vector<engine::RaycastResult> m_RaycastResult;
};

}  // namespace xgame
