#pragma once

#include <map>
#include <vector>

#include "ui/views/loaders/XLoader.h"

namespace xgame::XGUI {

/// A loader that keeps `dataCount` copies of its template, by position. Copies beyond the count
/// are parked, and come back with the same node when the count grows again.
class XLayoutLoader : public XLoader {
public:
    /// One copy, made for one position for good.
    class LayoutItemRenderer : public engine::SharedObject {
    public:
        static void Describe(engine::TypeBuilder<LayoutItemRenderer>& type);

        void SetData(int index, engine::SceneNode& node);
        void Active();
        void Recycle();
        void Destroy();

        int GetIndex() const { return m_Index; }
        int GetInstanceID() const { return m_InstanceID; }
        const engine::Ref<engine::SceneNode>& GetSceneNode() const { return m_SceneNode; }
        const engine::Ref<engine::Transform>& GetTransform() const { return m_Transform; }

    private:
        int m_Index = 0;
        std::int32_t m_InstanceID = 0;
        engine::Ref<engine::SceneNode> m_SceneNode;
        engine::Ref<engine::Transform> m_Transform;
    };
    using Item = std::shared_ptr<LayoutItemRenderer>;

    static void Describe(engine::TypeBuilder<XLayoutLoader>& type);

    void StartLoad() override;
    void ForceRefresh() override;
    /// Parks every live copy.
    void Recycle();
    void ClearEvent() override;

    int GetDataCount() const { return m_DataCount; }
    void SetDataCount(int count);
    /// The per-frame step, which scripts may also run.
    void Update();

    engine::Callback<void(const Item&)> onCreateRenderer;
    /// With the instance id of the copy's node.
    engine::Callback<void(int)> onUpdateRendererLua;
    engine::Callback<void()> onCompleteLua;
    /// Content width and height, from the lists that measure them.
    engine::Callback<void(float, float)> updateContentSize;

    /// Changes wait for the next frame, and come in one rebuild; otherwise each applies at once.
    bool isNextFrameCreate = true;

protected:
    virtual void RecalculateView();
    virtual void AdjustAnchors(LayoutItemRenderer& item);
    virtual void ClearAll();

    void OnLoadComplete() override;
    void OnDestroy() override;

    /// Where copies go; null puts them under the loader itself.
    engine::Ref<engine::Transform> m_Content;
    std::vector<Item> m_ListItems;
    bool m_Recalculate = false;

private:
    void OnFrame() override { Update(); }
    void ApplyChange();
    void Build();
    Item TakeItem(int index);
    /// Whether the items are still those of the build that began as `generation`.
    bool IsBuilding(unsigned generation) const { return generation == m_Generation && IsAlive(); }

    std::map<int, Item> m_RecyclePool;
    int m_DataCount = 0;
    /// Grows whenever the items are recycled or cleared, which ends a build under way.
    unsigned m_Generation = 0;
    bool m_IsBuilding = false;
};

}  // namespace xgame::XGUI
