#pragma once

#include <memory>
#include <vector>

#include "engine/base/SharedObject.h"
#include "engine/math/Vector2.h"
#include "ui/views/XView.h"

namespace xgame::XGUI {

/// An accordion of tabs stacked from the top. Opening one slides the tabs below it to the bottom
/// and shows the child list under it; closing slides them all back.
class XTabListView : public XView {
public:
    /// One tab.
    class XTabItemRenderer : public engine::SharedObject {
    public:
        static void Describe(engine::TypeBuilder<XTabItemRenderer>& type);

        void SetData(int index, engine::SceneNode& node);
        /// Slides the tab's rectangle there; `onDone` follows unless the slide is cut short.
        void MoveAnim(engine::Vector2 targetPos, const engine::Callback<void()>& onDone);
        void DoKillAnim();
        void Destroy();

        int GetIndex() const { return m_Index; }
        int GetInstanceID() const { return m_InstanceID; }
        const engine::Ref<engine::SceneNode>& GetSceneNode() const { return m_SceneNode; }
        const engine::Ref<engine::Transform>& GetTransform() const { return m_Transform; }

    private:
        int m_Index = 0;
        int m_InstanceID = 0;
        engine::Ref<engine::SceneNode> m_SceneNode;
        engine::Ref<engine::Transform> m_Transform;
    };
    using Tab = std::shared_ptr<XTabItemRenderer>;

    static void Describe(engine::TypeBuilder<XTabListView>& type);

    /// Builds the tabs the first time, and later has each of them rendered again.
    void ForceRefresh() { m_Recalculate = true; }
    void OpenExpanded(int index);
    void CloseExpanded();
    void DoKillAnim();

    int GetTotalCount() const { return totalCount; }
    /// The tabs are built once; a later count only limits which of them are rendered.
    void SetTotalCount(int count) { totalCount = count; }

    std::vector<engine::Vector2>& GetOriginPosList() { return m_originPosList; }
    std::vector<engine::Vector2>& GetListViewPosList() { return m_listViewPosList; }
    std::vector<engine::Vector2>& GetAnimPosList() { return m_animPosList; }

    engine::Callback<void(const Tab&)> onCreateRenderer;
    /// With the instance id of the tab's node.
    engine::Callback<void(int)> onUpdateRendererLua;
    /// When an opened tab's child list has been placed.
    engine::Callback<void()> onRefresh;

protected:
    void OnDestroy() override;

private:
    void OnFrame() override;
    void RecalculateView();
    void BuildTabs();
    void AnimCompleteRefresh(int listIndex);
    void SetListScale(float scale);

    std::vector<engine::Vector2> m_originPosList;
    std::vector<engine::Vector2> m_listViewPosList;
    std::vector<engine::Vector2> m_animPosList;
    std::vector<Tab> m_itemList;
    engine::Ref<engine::SceneNode> m_templateItem;
    engine::Ref<engine::Transform> m_listViewRect;
    Tab tempGo;
    int totalCount = 0;
    bool m_Recalculate = false;
    bool m_HasRefresh = true;
    float itemHeight = 0;
};

}  // namespace xgame::XGUI
