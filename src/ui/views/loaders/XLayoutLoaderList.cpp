/*
 * Keeps cloned items under a "Content" child and can arrange them as a grid. OnWake finds or makes
 * that child and sets m_Content, which the base class uses as the parent for new copies. During a
 * rebuild AdjustAnchors pins each copy to the top left; once the base call returns, PlaceGrid
 * turns index, size and spacing into positions, which rely on that pinning.
 */
#include "ui/views/loaders/XLayoutLoaderList.h"

#include <algorithm>
#include <cmath>

#include "core/nodes/EngineExtension.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

using engine::Vector2;
using xgame::EngineExtension;

namespace {

const Vector2 kTopLeft{0, 1};

// With anchors and pivot in the same corner, an anchored position is the distance between the two
// top left corners: x grows to the right, and negative y goes down.
void PinTopLeft(engine::Transform& rect) {
    rect.SetAnchorMin(kTopLeft);
    rect.SetAnchorMax(kTopLeft);
    rect.SetPivot(kTopLeft);
}

}  // namespace

void XLayoutLoaderList::Describe(engine::TypeBuilder<XLayoutLoaderList>& type) {
    using L = XLayoutLoaderList;
    type.Stored<&L::m_Spacing>("m_Spacing")
        .Stored<&L::m_GridConstraint>("m_GridConstraint")
        .Stored<&L::m_GridConstraintCount>("m_GridConstraintCount")
        .Stored<&L::m_ListLayout>("m_ListLayout")
        .Stored<&L::m_ChildScale>("m_ChildScale")
        .Property<&L::GetSpacing, &L::SetSpacing>("Spacing")
        .Property<&L::GetHorizontalSpacing, &L::SetHorizontalSpacing>("horizontalSpacing")
        .Property<&L::GetVerticalSpacing, &L::SetVerticalSpacing>("verticalSpacing");
}

void XLayoutLoaderList::SetHorizontalSpacing(float spacing) {
    // Assigning the value already held rebuilds nothing.
    if (std::exchange(m_Spacing.x, spacing) != spacing) ForceRefresh();
}

void XLayoutLoaderList::SetVerticalSpacing(float spacing) {
    if (std::exchange(m_Spacing.y, spacing) != spacing) ForceRefresh();
}

void XLayoutLoaderList::OnWake() {
    XLayoutLoader::OnWake();
    engine::Transform* found = GetTransform().Find("Content");
    const engine::Ref<engine::SceneNode> node =
        found ? engine::Ref<engine::SceneNode>(&found->GetNode())
              : engine::SceneNode::Create("Content");
    EngineExtension::SetParentOEx(node->GetTransform(), &GetTransform());
    m_Content = &node->GetTransform().EnsureRect();
    PinTopLeft(*m_Content);
    m_Content->SetAnchoredPosition({0, 0});
}

void XLayoutLoaderList::OnDestroy() {
    XLayoutLoader::OnDestroy();
    updateContentSize.Clear();
}

void XLayoutLoaderList::RecalculateView() {
    XLayoutLoader::RecalculateView();
    // Placement needs the list that the base call fills. The other layouts set no positions here.
    if (GetDataCount() > 0 && m_ListLayout == ListLayout::Grid) PlaceGrid();
}

void XLayoutLoaderList::AdjustAnchors(LayoutItemRenderer& item) {
    if (!item.GetTransform()) return;
    PinTopLeft(*item.GetTransform());
    item.GetTransform()->SetLocalScale(m_ChildScale);
}

void XLayoutLoaderList::PlaceGrid() {
    // A count below one would divide by zero; it lays one to a line.
    const int perLine = std::max(m_GridConstraintCount, 1);
    // A copy: the size callback is a script's, and may rebuild the list.
    const auto items = m_ListItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& rect = items[i]->GetTransform();
        if (!rect) continue;
        const Vector2 size(rect->GetRect().width, rect->GetRect().height);
        const int line = static_cast<int>(i) / perLine;
        const auto a = static_cast<float>(static_cast<int>(i) % perLine);
        const auto b = static_cast<float>(line);
        // Both cases use the item's own size, so cells line up only when the copies are equally
        // large. With two per line, items of 100 by 40 and spacing (10, 5), item 5 has a = 1 and b
        // = 2: RowCount gives (110, -90), the other case (220, -45).
        const Vector2 position =
            m_GridConstraint == GridConstraint::RowCount
                ? Vector2(a * (size.x + m_Spacing.x), -b * (size.y + m_Spacing.y))
                : Vector2(b * (size.x + m_Spacing.x), -a * (size.y + m_Spacing.y));
        if (i + 1 == items.size()) {
            const Vector2 total(size.x + position.x, size.y + std::abs(position.y));
            if (m_Content) m_Content->SetSizeDelta(total);
            updateContentSize(total.x, total.y);
        }
        rect->SetAnchoredPosition(position);
        rect->GetNode().SetName("ItemClone_" + std::to_string(i));
    }
}
