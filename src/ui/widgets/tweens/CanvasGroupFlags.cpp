/*
 * Readies the canvas group of a component's node for fading. A group that is already there is
 * reused, and its three flags are overwritten just like those of a new one.
 */
#include "ui/widgets/tweens/CanvasGroupFlags.h"

#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

engine::CanvasGroup& TakeCanvasGroup(engine::Component& beside, const CanvasGroupFlags& flags) {
    auto& group = beside.GetNode().GetOrAddComponent<engine::CanvasGroup>();
    group.SetInteractable(flags.interactable);
    group.SetBlocksRaycasts(flags.blocksRaycasts);
    group.SetIgnoreParentGroups(flags.ignoreParentGroups);
    return group;
}

}  // namespace xgame::XGUI
