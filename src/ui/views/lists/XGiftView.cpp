/*
 * Reveals a grid of pooled items one at a time, and afterwards keeps objects just for those in
 * view. Changing the item count or the per-line count updates the line count, which must be
 * non-zero before PlayGiftAnim clears the grid and starts the Reveal routine. A step of that
 * routine grows the content, scrolls it to the bottom, places one item and records its position.
 * OnScrollValueChanged works from these recorded positions, moving items between the live map and
 * the recycle pool. Listeners run in the middle of this work and may change the same maps, so the
 * code checks its state again after events.
 */
#include "ui/views/lists/XGiftView.h"

#include <cmath>

#include "assets/AssetUtility.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"
#include "ui/views/XScrollRect.h"

namespace xgame::XGUI {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;
using engine::Vector2;

// The strings are the names used outside C++ and need not match the members: m_ItemSize goes under
// "m_itemSize". The Stored entries name members directly, while dataCount and totalRow go through
// setters that recount the lines.
void XGiftView::Describe(engine::TypeBuilder<XGiftView>& type) {
    using G = XGiftView;
    type.Stored<&G::m_Template>("m_Template")
        .Stored<&G::m_TemplateAsset>("m_TemplateAsset")
        .Stored<&G::m_DataCount>("m_DataCount")
        .Stored<&G::m_TotalRow>("m_TotalRow")
        .Stored<&G::m_IsReverse>("m_IsReverse")
        .Stored<&G::m_IsRune>("m_IsRune")
        .Stored<&G::m_IsShowName>("m_IsShowName")
        .Stored<&G::m_ItemSize>("m_itemSize")
        .Stored<&G::m_Size>("m_Size")
        .Stored<&G::m_DelayTime>("m_DelayTime")
        .Stored<&G::m_FastDelayTime>("m_FastDelayTime")
        .Stored<&G::m_FastCount>("m_FastCount")
        .Stored<&G::m_RecycleDeActive>("m_RecycleDeActive")
        .Stored<&G::m_RenderHigt>("m_RenderHigt")
        .Stored<&G::m_ScrollView>("m_ScrollView")
        .Property<&G::GetTemplateAsset, &G::SetTemplateAsset>("templateAsset")
        .Property<&G::GetDataCount, &G::SetDataCount>("dataCount")
        .Property<&G::GetTotalRow, &G::SetTotalRow>("totalRow")
        .Property<&G::IsReverse, &G::SetIsReverse>("isReverse")
        .Property<&G::IsRune, &G::SetIsRune>("isRune")
        .Property<&G::IsShowName, &G::SetIsShowName>("isShowName")
        .Field<&G::isAnimationEnd>("IsAnimationEnd")
        .Field<&G::onUpdateRenderer>("onUpdateRenderer")
        .Field<&G::onRecycleRenderer>("onRecycleRenderer")
        .Field<&G::onCreateRenderer>("onCreateRenderer")
        .Field<&G::onUpdateRendererLua>("onUpdateRendererLua")
        .Field<&G::onRecycleRendererLua>("onRecycleRendererLua")
        .Method<&G::OnStart>("Start")
        .Method<&G::OnDestroy>("OnDestroy")
        .Method<&G::PlayGiftAnim>("PlayGiftAnim")
        .Method<&G::LoadTemplateAsset>("LoadTemplateAsset")
        .Method<&G::ClearAll>("ClearAll");
}

void XGiftView::SetDataCount(int count) {
    if (std::exchange(m_DataCount, count) != count) CalculateTotalLine();
}

void XGiftView::SetTotalRow(int perLine) {
    if (std::exchange(m_TotalRow, perLine) != perLine) CalculateTotalLine();
}

// With either count at zero or below, the grid is cleared and m_TotalLine keeps its old value;
// PlayGiftAnim tests both counts itself, so that value starts nothing.
void XGiftView::CalculateTotalLine() {
    if (m_TotalRow <= 0 || m_DataCount <= 0) return Recycles();
    m_TotalLine = CalculateLine(m_DataCount);
}

// Ordinals count from 1, and so does the result, the place within a line: with 4 per line, ordinal
// 5 gives 1 and ordinal 8 gives 4, not 0. m_TotalRow must not be 0 here or in the three methods
// below.
int XGiftView::CalculateRow(int ordinal) const {
    const int row = ordinal % m_TotalRow;
    return row == 0 ? m_TotalRow : row;
}

int XGiftView::CalculateLine(int ordinal) const {
    return ordinal / m_TotalRow + (ordinal % m_TotalRow != 0 ? 1 : 0);
}

// The short line comes first here. With 10 items and 4 per line, ordinals 1 and 2 fill it, and
// ordinal 3 becomes 1 again at the start of the next line.
int XGiftView::CalculateRowReverse(int ordinal) const {
    const int rest = m_DataCount % m_TotalRow;
    if (rest != 0 && m_TotalRow < m_DataCount) {
        if (ordinal <= rest) return ordinal;
        ordinal -= rest;
    }
    return CalculateRow(ordinal);
}

int XGiftView::CalculateLineReverse(int ordinal) const {
    const int rest = m_DataCount % m_TotalRow;
    if (rest == 0) return CalculateLine(ordinal);
    if (ordinal <= rest) return 1;
    const int past = ordinal - rest;
    return past / m_TotalRow + (past % m_TotalRow == 0 ? 1 : 2);
}

void XGiftView::PlayGiftAnim() {
    if (m_TotalRow <= 0 || m_DataCount <= 0 || m_TotalLine == 0 || !m_Template) return;
    if (!m_ScrollView) {
        m_IsStartPlayGiftAnim = true;
        return;
    }
    isAnimationEnd = false;
    // This also drops the recorded positions, so a listener left from an earlier play finds
    // nothing to do when Initialize scrolls to the top.
    Recycles();
    Initialize();
    m_Reveal.Stop();
    m_Reveal = StartRoutine(Reveal());
}

void XGiftView::Initialize() {
    // With the default m_FastCount of 20, 19 items use m_DelayTime and 20 use the fast delay.
    m_CurrentDelay = m_DataCount < m_FastCount ? m_DelayTime : m_FastDelayTime;
    m_ScrollView->ScrollToTop(0);
    // One listener whatever the number of plays.
    m_ScrollView->onValueChanged.Remove(this, &XGiftView::OnScrollValueChanged);
    m_ScrollView->onValueChanged.Add(this, &XGiftView::OnScrollValueChanged);
    // The direction of the next scroll is measured from here.
    if (m_ScrollView->content) m_CurScrollPos = m_ScrollView->content->GetAnchoredPosition();
}

// The count is read again at each step, so a change during the reveal takes effect. The end flag
// is set one delay after the last item appears.
engine::Routine XGiftView::Reveal() {
    for (int i = 0; i < m_DataCount; ++i) {
        PlayGiftAnimRecursion(i);
        co_await engine::Seconds(m_CurrentDelay);
    }
    isAnimationEnd = true;
}

// A stored non-zero size wins; otherwise the template's size is read once and kept.
Vector2 XGiftView::GetItemSize() {
    if (m_ItemSize == Vector2() && m_Template)
        m_ItemSize = m_Template->GetTransform().GetSizeDelta();
    return m_ItemSize;
}

// Handles one item per call, despite its name; Reveal does the repeating.
void XGiftView::PlayGiftAnimRecursion(int index) {
    if (m_TotalRow <= 0 || !m_ScrollView) return;
    const int ordinal = index + 1;
    int row = CalculateRow(ordinal);
    int line = CalculateLine(ordinal);
    const float width = m_Size.x, height = m_Size.y;
    const float perLine = static_cast<float>(m_TotalRow);
    if (const auto& content = m_ScrollView->content) {
        const Vector2 item = GetItemSize();
        const float lines = static_cast<float>(line);
        content->SetSizeDelta(
            m_IsRune ? Vector2(width * (perLine - 1), lines * height)
                     : Vector2(width * (perLine - 1) + item.x, (lines - 1) * height + item.y));
    }
    m_ScrollView->ScrollToBottom(kBottomScrollTime);
    if (m_IsReverse) {
        row = CalculateRowReverse(ordinal);
        line = CalculateLineReverse(ordinal);
    }
    const int rest = m_DataCount % m_TotalRow;
    const float y = static_cast<float>(1 - line) * height;
    const float base =
        std::fmod(perLine * width * 0.5f, 2.0f) + static_cast<float>(row - 1) * width;
    const int halfRest = rest / 2;
    // Centres the short line. With 10 items, 4 per line and a width of 128, rest is 2 and the
    // items go to 128 and 256, leaving 128 free on both sides of the 512. An odd rest moves the
    // line by another half width.
    const float centred = perLine * width * 0.5f - static_cast<float>(halfRest - row + 1) * width -
                          static_cast<float>(rest % 2) * width * 0.5f;
    const float shift = m_IsShowName ? kNameShift : 0;
    float x = base + shift;
    if (rest != 0 && line == m_TotalLine) {
        x = m_IsReverse ? base : centred + shift;
    } else if (rest != 0 && line == 1 && m_IsReverse) {
        x = centred;
    }
    const auto item = CreateItemRenderer(index, {x, y});
    // Listeners may have destroyed the node by now.
    if (!item || !item->GetSceneNode()) return;
    item->GetTransform()->SetLocalScale(engine::Vector3::One());
    // Recorded only after creation, so scrolling cannot bring up an item before its turn in the
    // reveal.
    if (!m_ListItemPositions) m_ListItemPositions.emplace();
    m_ListItemPositions->try_emplace(index, Vector2(x, y));
    onUpdateRendererLua(item->GetInstanceID());
}

// Reuses a pooled item that still has its node, or clones the template under the content. Only a
// clone is pinned to the top left and passed to onCreateRenderer. The item joins m_ListItems after
// its update events, so Recycle cannot find it while they run.
std::shared_ptr<ListItemRenderer> XGiftView::CreateItemRenderer(int index, Vector2 position) {
    std::shared_ptr<ListItemRenderer> item = m_RecyclePool.Take();
    while (item && !item->GetSceneNode()) item = m_RecyclePool.Take();
    const bool isNew = !item;
    if (isNew) {
        if (!m_Template || !m_ScrollView || !m_ScrollView->content) return nullptr;
        item = std::make_shared<ListItemRenderer>();
        item->SetData(index, m_Template->Clone(&*m_ScrollView->content));
    } else {
        item->SetData(index, item->GetSceneNode());
    }
    engine::SceneNode& node = *item->GetSceneNode();
    node.SetName("ItemRenderer" + std::to_string(index));
    if (!node.IsActiveSelf()) node.SetActive(true);
    engine::Transform& transform = *item->GetTransform();
    if (isNew) {
        const Vector2 topLeft(0, 1);
        transform.SetPivot(topLeft);
        transform.SetAnchorMin(topLeft);
        transform.SetAnchorMax(topLeft);
        onCreateRenderer(*item);
    }
    if (!item->GetSceneNode()) return item;
    transform.SetLocalPosition({position.x, position.y, 0});
    m_RenderHigt = transform.GetSizeDelta().y;
    GuardListEvent([&] {
        onUpdateRenderer(*item);
        onUpdateRendererLua(item->GetInstanceID());
    });
    m_ListItems.try_emplace(index, item);
    return item;
}

// Returns true when the item is outside the view. With the default height of 86, an item is
// outside once its top is 85 or more above the view's top edge, or at least a view height away
// from it.
bool XGiftView::IsVisible(float offsetY) const {
    if (!m_ScrollView || !m_ScrollView->content) return false;
    const float top = m_ScrollView->content->GetAnchoredPosition().y + offsetY;
    const float view = m_ScrollView->GetViewRect().GetRect().height;
    return top >= m_RenderHigt - 1 || view <= std::abs(top);
}

void XGiftView::OnScrollValueChanged(Vector2) {
    if (m_DataCount <= 0 || !m_ListItemPositions || m_ListItemPositions->empty()) return;
    if (!m_ScrollView || !m_ScrollView->content) return;
    const Vector2 position = m_ScrollView->content->GetAnchoredPosition();
    // A falling y means scrolling back towards the first item. The walk then starts from the last
    // item, and otherwise from the first, so items leaving the view reach the pool before new ones
    // are needed.
    const bool isUpward = position.y - std::exchange(m_CurScrollPos, position).y < 0;
    const int count = static_cast<int>(m_ListItemPositions->size());
    for (int step = 0; step < count; ++step) {
        // Listeners may clear the positions; each step looks them up again.
        if (!m_ListItemPositions || step >= static_cast<int>(m_ListItemPositions->size())) return;
        int key = 0;
        Vector2 place;
        if (isUpward) {
            key = count - 1 - step;
            const auto found = m_ListItemPositions->find(key);
            if (found == m_ListItemPositions->end()) continue;
            place = found->second;
        } else {
            const auto entry = m_ListItemPositions->nth(static_cast<std::size_t>(step));
            key = entry->first;
            place = entry->second;
        }
        const bool isLive = m_ListItems.contains(key);
        const bool isOutside = IsVisible(place.y);
        if (isOutside && isLive) {
            Recycle(key);
        } else if (!isOutside && !isLive) {
            CreateItemRenderer(key, place);
        }
    }
}

// The item is pooled and taken off the live map before the events, so a listener may already reuse
// it under a new index. If that index is live, parking would move an item that is in use, so it is
// skipped.
void XGiftView::Recycle(int index) {
    const auto found = m_ListItems.find(index);
    if (found == m_ListItems.end()) return;
    const std::shared_ptr<ListItemRenderer> item = found->second;
    m_RecyclePool.Push(item);
    m_ListItems.erase(found);
    onRecycleRenderer(*item);
    onRecycleRendererLua(item->GetInstanceID());
    if (m_ListItems.contains(item->GetIndex())) return;
    item->Park(m_RecycleDeActive, kParking);
}

// With just 5, 6 and 7 live, the loop tries 2, 1 and 0 and finds none, so DestroyLive destroys all
// three.
void XGiftView::Recycles() {
    // Only items whose index lies below the live count are pooled; the rest are destroyed.
    for (int index = static_cast<int>(m_ListItems.size()) - 1; index >= 0; --index) {
        Recycle(index);
    }
    m_ListItemPositions.reset();
    DestroyLive();
}

void XGiftView::DestroyLive() {
    // The map is emptied first, so nothing that runs during Destroy can find a half-destroyed
    // list.
    for (const auto& [index, item] : std::exchange(m_ListItems, {})) item->Destroy();
}

// Unlike Recycles, this destroys the pooled items too and raises no recycle events.
void XGiftView::ClearAll() {
    for (const auto& item : m_RecyclePool.TakeAll()) item->Destroy();
    m_ListItemPositions.reset();
    DestroyLive();
}

void XGiftView::LoadTemplateAsset() {
    if (m_TemplateAsset.empty()) return;
    StopAllRoutines();
    StartRoutine(Load());
}

// If loading reports an error, the current template stays and the reveal still plays; without a
// loader nothing plays. A replaced template is destroyed only if the asset cache holds it, so one
// placed in the scene is left alone.
engine::Routine XGiftView::Load() {
    const auto loader = AssetUtility::LoadAsset<engine::SceneNode>(m_TemplateAsset, false);
    if (!loader) co_return;
    co_await loader;
    if (loader->GetError().empty()) {
        const auto loaded = loader->GetRawObject<engine::SceneNode>();
        if (m_Template && AssetCache::ContainsRawObject(*m_Template)) {
            AssetUtility::DestroyAsset(m_Template);
        }
        m_Template = loaded;
    }
    PlayGiftAnim();
}

void XGiftView::OnStart() {
    if (!m_ScrollView) m_ScrollView = GetNode().GetComponent<XScrollRect>();
    if (m_Template) m_Template->SetActive(false);
    // Stored counts bypass the setters, and with m_TotalLine still 0 PlayGiftAnim would return at
    // once.
    CalculateTotalLine();
    if (!m_TemplateAsset.empty()) LoadTemplateAsset();
    // Plays a request made before there was a scroll rect. If a load is also running, its end
    // starts the reveal again from the first item.
    if (std::exchange(m_IsStartPlayGiftAnim, false)) PlayGiftAnim();
}

void XGiftView::OnDestroy() {
    m_InjectLuaTable = {};
    if (m_Template && AssetCache::ContainsRawObject(*m_Template)) {
        AssetUtility::DestroyAsset(std::exchange(m_Template, nullptr));
        m_TemplateAsset.clear();
    }
    ClearAll();
    // The events differ in type, so the loop reaches them through their common base.
    for (engine::CallbackBase* event : std::initializer_list<engine::CallbackBase*>{
             &onUpdateRenderer, &onRecycleRenderer, &onCreateRenderer, &onUpdateRendererLua,
             &onRecycleRendererLua}) {
        event->Clear();
    }
}

}  // namespace xgame::XGUI
