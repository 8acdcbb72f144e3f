#pragma once

#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "ui/views/XView.h"
#include "ui/views/lists/FlexItemRenderer.h"
#include "ui/views/lists/ItemRects.h"
#include "ui/views/lists/ListItemPool.h"

namespace xgame::XGUI {

class XScrollRect;

/// A vertical list of rows of unequal heights, all made from one template. Each row is measured
/// first: scripts fill the template itself for one row after another, and the list reads the size
/// that its layout gives. The rows in view then get pooled copies of the template.
class XFlexView : public XView {
public:
    using FlexViewEvent = engine::Callback<void(FlexItemRenderer& item)>;
    using FlexViewLua = engine::Callback<void(int instanceID)>;
    using FlexViewLua2 = engine::Callback<void(int instanceID, int index)>;
    using ItemRect = XGUI::ItemRect<FlexItemRenderer>;

    static void Describe(engine::TypeBuilder<XFlexView>& type);

    /// Hides the template, and makes it the item that measures rows; call it once.
    void Init();
    /// Measures every row and shows those in view in the next frame. Call it after each change.
    void ForceRefresh();
    /// The visible area, from the view's size.
    void CalcRect();
    /// Forgets the measured rows.
    void ClearAll() { m_ItemRects.Clear(); }
    void ClearEvent() override;

    engine::Ref<engine::SceneNode> templateNode;
    int totalCount = 0;
    /// Below every row, the last one too.
    float rowSpace = 0;
    engine::Ref<XScrollRect> scrollRect;
    FlexViewEvent onCreateRenderer;
    FlexViewLua onUpdateRendererLua;
    FlexViewLua onRecycleRendererLua;
    /// Asks scripts to fill the measuring item for a row.
    FlexViewLua2 onRefreshRendererLua;
    /// Never fired by the list itself.
    engine::Callback<void()> onCompleteLua;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static constexpr engine::Vector3 kParking{-9999, -9999, 0};

    void OnScroll(engine::Vector2 position);
    void Measure();
    void Visualise();
    std::shared_ptr<FlexItemRenderer> TakeRenderer(int index, engine::Vector2 position);
    void GiveBack(FlexItemRenderer& item);

    ItemRectPass<FlexItemRenderer> m_ItemRects;
    std::shared_ptr<FlexItemRenderer> m_ContentRenderer;
    bool m_Recalculate = false;
    engine::Ref<engine::Transform> m_Transform;
    engine::Rect m_ViewRect;
    ListItemPool<FlexItemRenderer> m_ChildPool;
    std::vector<std::shared_ptr<FlexItemRenderer>> m_ChildAllPool;
    engine::Vector2 m_CurScrollPos;
};

}  // namespace xgame::XGUI
