#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "ui/views/XView.h"
#include "ui/views/lists/FlexItemRenderer.h"
#include "ui/views/lists/ItemRects.h"
#include "ui/views/lists/ListLayout.h"

namespace xgame::XGUI {

class XScrollRect;

/// A list, or a flowing grid, whose rows come from several templates: a format names the template
/// of each row, each item takes its template's size, and copies are pooled by template.
class XIrregularView : public XView {
public:
    using ListLayout = XGUI::ListLayout;
    using IrregularViewEvent = engine::Callback<void(IrregularItemRenderer& item, int preset)>;
    using IrregularViewLua = engine::Callback<void(int instanceID)>;
    using ItemRect = XGUI::ItemRect<IrregularItemRenderer>;

    static void Describe(engine::TypeBuilder<XIrregularView>& type);

    /// Pins the item parent and every template to the top left.
    void Init();
    /// Lays every row out again and shows those in view in the next frame.
    void ForceRefresh();
    void CalcRect();
    /// Template numbers, from 1, separated by commas; an empty text keeps the last format.
    void SetFormat(const std::optional<std::string>& format);
    int GetTotalCount() const { return m_TotalCount; }
    void SetTotalCount(int count) { m_TotalCount = count; }
    void ClearAll() { m_ItemRects.Clear(); }
    void ClearEvent() override;

    std::vector<engine::Ref<engine::SceneNode>> templates;
    engine::Ref<XScrollRect> scrollRect;
    /// Passes the item and its template's number, from 1.
    IrregularViewEvent onCreateRenderer;
    IrregularViewLua onUpdateRendererLua;
    IrregularViewLua onRecycleRendererLua;
    /// Never fired by the list itself.
    engine::Callback<void()> onCompleteLua;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    using Renderers = std::vector<std::shared_ptr<IrregularItemRenderer>>;
    static constexpr engine::Vector3 kParking{-9999, -9999, 0};

    bool IsHorizontal() const;
    engine::Transform* GetCreateItemParent();
    int GetPresetIndex(int index) const;
    const engine::Ref<engine::SceneNode>* FindTemplate(int preset) const;
    void LayOutLine(int axis);
    void LayOutGrid();
    void OnScroll(engine::Vector2 position);
    void Visualise();
    std::shared_ptr<IrregularItemRenderer> TakeRenderer(int index, engine::Vector2 position);
    void GiveBack(int index, const std::shared_ptr<IrregularItemRenderer>& item);

    int m_TotalCount = 0;
    std::vector<int> m_PresetIndices;
    float m_XSpace = 0;
    float m_YSpace = 0;
    ListLayout m_ListLayout = ListLayout::Vertical;

    ItemRectPass<IrregularItemRenderer> m_ItemRects;
    bool m_Recalculate = false;
    engine::Ref<engine::Transform> m_Transform;
    engine::Rect m_ViewRect;
    engine::Vector2 m_CurScrollPos;
    std::map<int, Renderers> m_DieChildPool;
    std::map<int, Renderers> m_LifeChildPool;
    engine::Ref<engine::Transform> m_OtherContent;
};

}  // namespace xgame::XGUI
