#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "ui/views/XView.h"
#include "ui/views/lists/ListEvents.h"
#include "ui/views/lists/ListGeometry.h"
#include "ui/views/lists/ListItemPool.h"
#include "ui/views/lists/ListLayout.h"
#include "ui/views/lists/ListWaitQueue.h"

namespace engine {
class LayoutGroup;
}

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame::XGUI {

class XScrollRect;

/// A list or grid of any number of rows, of which only those in view have an object. Objects that
/// scroll out go to a pool, and come back for the rows that scroll in; the list's events tell
/// which object now shows which row. Setters take effect in the next frame, all at once.
class XListView : public XView {
public:
    using ListLayout = XGUI::ListLayout;
    /// What the grid's count counts.
    enum class GridConstraint { ColumnCount, RowCount };
    static constexpr engine::Enumerator<GridConstraint> kGridConstraintNames[] = {
        {"ColumnCount", GridConstraint::ColumnCount}, {"RowCount", GridConstraint::RowCount}};
    /// The axis along which a custom layout scrolls to an index.
    enum class CustomLayout { Horizontal, Vertical };
    static constexpr engine::Enumerator<CustomLayout> kCustomLayoutNames[] = {
        {"Horizontal", CustomLayout::Horizontal}, {"Vertical", CustomLayout::Vertical}};
    using ListItemRenderer = XGUI::ListItemRenderer;
    using ListEvent = XGUI::ListEvent;
    using ListEventLua = XGUI::ListEventLua;
    using Items = engine::OrderedMap<int, std::shared_ptr<ListItemRenderer>>;

    static void Describe(engine::TypeBuilder<XListView>& type);

    /// The items that show a row now; those pooled or still to be made are not among them.
    virtual std::shared_ptr<ListItemRenderer> GetItemRenderer(int index) const;
    virtual std::shared_ptr<ListItemRenderer> GetItemByInstanceId(int instanceID) const;
    /// The content position that puts a row at the top left of the view.
    engine::Vector2 GetItemPositionByIndex(int index) const;
    /// Glides to a row, once the pending layout, if any, has sized the content.
    void ScrollToIndex(int index, float smoothTime, bool center);
    void LoadTemplateAsset();
    /// Lays out and binds every row in view again, in the next frame.
    void ForceRefresh() { m_Recalculate = true; }
    /// Destroys every item object, firing nothing; rows come back at the next layout.
    void ClearAll();
    void ClearEvent() override;
    virtual void OnScrollValueChanged(engine::Vector2 normalizedPosition);

    int GetDataCount() const { return m_DataCount; }
    void SetDataCount(int count);
    ListLayout GetLayout() const { return m_ListLayout; }
    void SetLayout(ListLayout layout);
    float GetHorizontalSpacing() const { return m_Spacing.x; }
    void SetHorizontalSpacing(float spacing);
    float GetVerticalSpacing() const { return m_Spacing.y; }
    void SetVerticalSpacing(float spacing);
    const engine::Ref<engine::SceneNode>& GetTemplate() const { return m_Template; }
    /// Another template first destroys every item made from the old one.
    void SetTemplate(const engine::Ref<engine::SceneNode>& sceneNode);
    const std::string& GetTemplateAsset() const { return m_TemplateAsset; }
    /// Loads nothing by itself.
    void SetTemplateAsset(const std::string& assetName) { m_TemplateAsset = assetName; }
    engine::Vector2 GetVelocity() const;
    void SetVelocity(engine::Vector2 velocity);
    const Items& GetListItems() const { return m_ListItems; }
    /// Whether any row has had an item yet.
    bool HasShownItems() const { return m_HasShownItems; }
    engine::Vector2 GetScrollOffset() const { return m_ScrollOffset; }
    const engine::Ref<engine::Transform>& GetContent() const { return m_Content; }
    const engine::Ref<engine::Transform>& GetViewRect() const { return m_Viewport; }

    /// A creation budget for every list that has none of its own.
    static inline int s_GlobalFrameCreateCount = 0;

    engine::Ref<XScrollRect> xScrollRect;
    ListEvent onCreateRenderer;
    ListEvent onUpdateRenderer;
    ListEvent onRecycleRenderer;
    ListEventLua onUpdateRendererLua;
    ListEventLua onRecycleRendererLua;
    /// After each layout, with 0.
    ListEventLua onUpdatePost;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static constexpr engine::Vector3 kParking{-9999, -9999, 0};

    void Initialize();
    void LoadDone(AssetManagement::AssetInternalLoader& loader);
    void CalculateItemSize();
    void CalculateContentSize();
    void RecalculateView();
    void DelayScroll();
    void UpdateView();
    void UpdateItems();
    void UpdateHorizontalOrVertical(int axis);
    void UpdateHorizontalAndVertical();
    void UpdateCustomLayout();
    /// Whether a change from inside an event has made the running pass stale.
    bool IsPassStale(unsigned generation) const;
    /// Recycles the live items that `isShown` rejects.
    template <class Predicate>
    void RecycleUnless(Predicate isShown);
    std::shared_ptr<ListItemRenderer> UpdateVisibleItem(int index, engine::Vector2 offset);
    std::shared_ptr<ListItemRenderer> CreateItemRenderer(int index, engine::Vector2 offset);
    engine::Ref<engine::SceneNode> MakeItemObject(int index);
    engine::Transform& GetCreateItemParent(int index) const;
    void OnItemRendererCreate(engine::Vector2 offset,
                              const std::shared_ptr<ListItemRenderer>& item);
    void UpdateItemPosition(engine::Vector2 offset, ListItemRenderer& item);
    void InvokeUpdateEvent(ListItemRenderer& item, bool withLua);
    void InvokeCreateEvent(ListItemRenderer& item);
    void Recycle(int index);
    void DrainWaitCreateList();

    engine::Vector2 ViewSize() const;
    /// Where the rows lie, from the settings of the moment.
    ListGeometry GetGeometry() const;

    GridConstraint m_GridConstraint = GridConstraint::ColumnCount;
    int m_GridConstraintCount = 2;
    ListLayout m_ListLayout = ListLayout::Vertical;
    CustomLayout m_CustomLayout = CustomLayout::Horizontal;
    bool m_ControllChildSize = false;
    engine::Vector2 m_CellSize{100, 100};
    int m_DataCount = 0;
    int m_WaitCreateCount = 0;
    bool m_IsCacheItem = false;
    bool m_RecycleDeActive = false;
    engine::Vector2 m_Spacing;
    engine::Ref<engine::SceneNode> m_Template;
    std::string m_TemplateAsset;
    bool m_IsBatch = false;

    /// Asked for by a setter; taken at the next frame step.
    bool m_Recalculate = false;
    /// Under way: items in view are placed and bound again.
    bool m_IsRecalculating = false;
    bool m_IsScroll = false;
    engine::Vector2 m_ScrollPos;
    float m_ScrollTime = 0;
    engine::Vector2 m_ItemSize;
    engine::Vector3 m_ContentSize;
    engine::Vector2 m_ScrollOffset;
    Items m_ListItems;
    bool m_HasShownItems = false;
    ListItemPool<ListItemRenderer> m_RecyclePool;
    ListWaitQueue m_WaitCreateList;
    /// Rows to recycle, gathered before any event fires.
    std::vector<int> m_Temp;
    std::vector<std::shared_ptr<ListItemRenderer>> m_Draining;
    /// Counts the clearings and teardowns, which end any pass under way.
    unsigned m_Generation = 0;
    engine::Ref<engine::Transform> m_Viewport;
    engine::Ref<engine::Transform> m_Content;
    std::vector<engine::Ref<engine::Transform>> m_CustomParents;
    engine::Ref<engine::LayoutGroup> m_ContentLayoutGroup;
    std::shared_ptr<AssetManagement::AssetInternalLoader> m_Loader;
};

/// A list view by another name, for the templates that use it.
class XTreeView : public XListView {
public:
    static void Describe(engine::TypeBuilder<XTreeView>&) {}
};

}  // namespace xgame::XGUI
