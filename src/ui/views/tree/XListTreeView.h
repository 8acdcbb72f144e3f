#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Rect.h"
#include "ui/views/XView.h"
#include "ui/views/tree/ListTreeObj.h"
#include "ui/views/tree/TreeRowPool.h"

namespace xgame::XGUI {

class TreeItem;
class TreeItemInfo;
class XScrollRect;

/// A collapsible tree of rows that a script describes as one JSON text. Each node has a key: the
/// root's children "0", "1", ..., theirs "1_0", "1_1", and so on. Clicking a row selects it and
/// opens its children; only the open rows in view hold row objects, pooled per layer. Requests are
/// carried out in the frame step.
class XListTreeView : public XView {
public:
    enum class Layout { Horizontal, Vertical };
    static constexpr engine::Enumerator<Layout> kLayoutNames[] = {
        {"Horizontal", Layout::Horizontal}, {"Vertical", Layout::Vertical}};
    using Item = std::shared_ptr<TreeItem>;
    using Info = std::shared_ptr<TreeItemInfo>;

    static constexpr const char* kTopKey = "topTree";

    static void Describe(engine::TypeBuilder<XListTreeView>& type);

    XListTreeView();

    /// The same text again only refreshes the shown rows. A text that cannot be read is logged
    /// once, and the tree stays as it was.
    void SetData(const std::optional<std::string>& listJson);
    Item GetTreeItem(const std::string& key) const;
    /// Opens and selects the node's ancestors, then selects it, over the next frames.
    void SetSeleIndex(const std::optional<std::string>& key);
    void CancelSelected();
    /// Clicks on the rows of a registered layer select nothing.
    void LayerNotClick(int layer, bool sele);
    void ForceCountLayer() { m_InvalidDraw = true; }
    void OnScrollToItem(const std::optional<std::string>& key);
    void ScrollToTop(float smothTime);
    void ScrollToBottom(float smothTime);
    /// Kept for scripts that call it; rows are never cleared by hand.
    void ClearItems() {}
    void ClearEvent() override;
    /// The start step, which scripts may run again to rebuild missing parts.
    void Setup();

    std::vector<ListTreeObj> templates;
    engine::Ref<XScrollRect> scrollRect;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Transform> viewPort;
    Layout layout = Layout::Vertical;
    float top = 0;
    float bottom = 0;
    float right = 0;
    float left = 0;
    bool autoSelFirst = false;
    bool scrollToSelect = false;

    /// With the row object's instance id.
    engine::Callback<void(int)> onItemClick;
    /// Instance id, the new value, and the value last reported for that row.
    engine::Callback<void(int, bool, bool)> onItemSelected;
    /// After each layout pass.
    engine::Callback<void()> onItemPlayTween;
    /// With the row's key, when a row is shown or refreshed.
    engine::Callback<void(const std::string&)> onShowItem;
    /// With the row object's instance id, when it goes back to its pool.
    engine::Callback<void(int)> onCircleItem;

protected:
    void OnWake() override;
    void OnStart() override { Setup(); }
    void OnDestroy() override;

private:
    void OnFrame() override;

    // The data.
    bool DataPass();
    void Analyse(const Info& info, int index, const std::string& key, int layer, const Info& parent,
                 const Item& parentItem);
    void Retire(const Item& item);
    ListTreeObj* GetTemplate(int layer);

    // Selection.
    void CancelPass();
    void OnSelected(const Item& item, bool forced, bool report);
    void CallSelectedFun(TreeItem& item, bool value);
    void CloseSubtree(const Item& item);
    void OpenChildren(const Item& item);
    void OnItemClick(const Item& item);
    Item FindParent(const TreeItem& item) const;

    // Layout and rows.
    void CountAbsoluteCoordinates();
    void Visualise();
    bool IsInView(const TreeItem& item) const;
    engine::Ref<engine::SceneNode> TakeRow(int layer);
    void ParkRow(TreeItem& item);
    void OnScroll(engine::Vector2 position);
    void UpdateViewRect();
    /// Without a scroll rect, the view moves its content itself.
    void MoveContent(engine::Vector2 position);
    void RunRequests();

    int LayerOf(const TreeItem& item) const;

    engine::Ref<engine::Transform> m_Transform;
    engine::Rect m_ViewRect;
    std::string m_TreeJson;
    Info m_TreeData;
    std::unordered_map<std::string, Item> m_TotalItem;
    std::unordered_set<std::string> m_TotalKeys;
    std::vector<std::string> m_CountKeys;
    int m_Count = 0;
    std::map<int, std::string> m_LayerSeleMap;
    std::map<int, bool> m_LayerNotClickMap;
    TreeRowPool m_Loops;
    std::deque<Item> m_Loops2;
    engine::Vector2 m_TotalSize;

    bool m_InvalidDatas = false;
    bool m_InvalidUpdate = false;
    bool m_InvalidCancelSele = false;
    bool m_InvalidView = false;
    bool m_InvalidDraw = false;
    bool m_InvalidScrollTop = false;
    bool m_InvalidScrollBottom = false;
    std::string m_InvalidScrollToItem;
    std::string m_InvalidSeleIndexStep1;
    std::string m_InvalidSeleIndexStep2;
    float m_SmoothTime = 0;
    float m_OldDeltaY = 100;
    /// 1 walks the rows forward, 2 backward.
    float m_DragYType = 1;
    bool m_ScrollDrag = false;
};

}  // namespace xgame::XGUI
