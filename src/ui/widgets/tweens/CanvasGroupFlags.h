#pragma once

namespace engine {
class CanvasGroup;
class Component;
}  // namespace engine

namespace xgame::XGUI {

/// What a fading component sets on the canvas group it takes.
struct CanvasGroupFlags {
    bool interactable = false;
    bool blocksRaycasts = false;
    bool ignoreParentGroups = false;
};

/// The canvas group on the component's node, added when there is none, with the flags set.
engine::CanvasGroup& TakeCanvasGroup(engine::Component& beside, const CanvasGroupFlags& flags);

}  // namespace xgame::XGUI
