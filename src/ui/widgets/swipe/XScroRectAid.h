#pragma once

#include <string>

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame {

namespace XGUI {
class XListView;
class XScrollRect;
}  // namespace XGUI

/// Beside a list, scales a named child of each visible item by its distance from the middle of
/// the view, and can bring the middle item to the front with its neighbours stacked behind it.
class XScroRectAid : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::EndDragHandler {
public:
    static void Describe(engine::TypeBuilder<XScroRectAid>& type);

    void OnBeginDrag(engine::PointerEvent&) override { onBeginDragHandler(); }
    void OnEndDrag(engine::PointerEvent&) override { onEndDragHandler(); }

    /// Stacks the items of rows below `key` behind the one at sibling index `idx`.
    void SetSiblingRight(int idx, int key);
    /// The same for the rows above `key`.
    void SetSiblingLeft(int idx, int key);

    /// The path, inside each item, of the child whose scale is driven.
    std::string target;
    /// Bring the middle item to the front.
    bool isOverlay = false;
    /// Scale falls off with distance, rather than being `multiple` or 1.
    bool isBuffer = false;
    /// The middle item's scale.
    float multiple = 0;
    engine::Callback<void()> onBeginDragHandler;
    engine::Callback<void()> onEndDragHandler;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnFrame() override;
    void SetSiblings(int idx, int key, int step);

    engine::Ref<XGUI::XListView> m_XListView;
    engine::Ref<XGUI::XScrollRect> m_XScrollRect;
};

}  // namespace xgame
