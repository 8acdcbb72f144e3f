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

    int GetTotalCount() const { return m_TotalCount; }
    /// The tabs are built once; a later count only limits which of them are rendered.
    void SetTotalCount(int count) { m_TotalCount = count; }

    std::vector<engine::Vector2>& GetOriginPosList() { return m_OriginPosList; }
    std::vector<engine::Vector2>& GetListViewPosList() { return m_ListViewPosList; }
    std::vector<engine::Vector2>& GetAnimPosList() { return m_AnimPosList; }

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

    std::vector<engine::Vector2> m_OriginPosList;
    std::vector<engine::Vector2> m_ListViewPosList;
    std::vector<engine::Vector2> m_AnimPosList;
    std::vector<Tab> m_ItemList;
    engine::Ref<engine::SceneNode> m_TemplateItem;
    engine::Ref<engine::Transform> m_ListViewRect;
    Tab m_TempGo;
    int m_TotalCount = 0;
    bool m_Recalculate = false;
    bool m_HasRefresh = true;
    float m_ItemHeight = 0;
};

}  // namespace xgame::XGUI
