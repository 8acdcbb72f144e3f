#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "ui/views/XView.h"
#include "ui/views/lists/ListEvents.h"

namespace xgame::XGUI {

class XScrollRect;

/// A list that makes one copy of its template for every row, each in a slot of its own when the
/// content has one, and keeps them all.
class XDepthView : public XView {
public:
    using Items = engine::OrderedMap<int, std::shared_ptr<ListItemRenderer>>;
    using Slots = std::vector<engine::Ref<engine::Transform>>;

    static void Describe(engine::TypeBuilder<XDepthView>& type);

    /// Makes the rows that have no copy yet, then tells scripts of every copy.
    void ForceRefresh();
    void ScrollToIndex(int index, float smoothTime);
    /// Destroys every copy and forgets the slots, so that later rows go under the content.
    void ClearAll();

    const engine::Ref<engine::Transform>& GetContent() const { return m_Content; }
    int GetDataCount() const { return m_DataCount; }
    void SetDataCount(int count) { m_DataCount = count; }
    const std::string& GetTemplateParentName() const { return m_TemplateParentName; }
    void SetTemplateParentName(const std::string& name) { m_TemplateParentName = name; }
    const Slots& GetTemplateParents() const { return m_TemplateParents; }
    const Items& GetListItems() const { return m_ListItems; }

    engine::Ref<XScrollRect> xScrollRect;
    ListEvent onCreateRenderer;
    ListEventLua onUpdateRendererLua;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void CreateItem();
    void CreateItemRenderer(int index);
    engine::Transform* GetCreateItemParent(int index) const;
    /// Tells scripts of every item again.
    void UpdateShown();
    engine::Vector2 GetItemPositionByIndex(int index) const;

    engine::Ref<engine::Transform> m_Content;
    int m_DataCount = 0;
    engine::Ref<engine::SceneNode> m_Template;
    /// A fragment of the names of the content's children that are slots.
    std::string m_TemplateParentName;
    Slots m_TemplateParents;
    Items m_ListItems;
};

}  // namespace xgame::XGUI
