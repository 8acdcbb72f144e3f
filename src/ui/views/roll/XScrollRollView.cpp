/*
 * Runs the carousel by giving each item a time value, which the curves turn into place, opacity
 * and scale. Init makes the copies on the first enable; after that a drag moves them directly,
 * while a click, the end of a drag and ScrollToIndex hand AnimToEnd a distance that OnFrame covers
 * step by step. After a step, Check moves the items that ran off one end to the other and shifts
 * m_FirstIndex and m_LastIndex, which relies on m_Items staying in order of time value.
 * OnLateFrame sorts the siblings by scale.
 */
#include "ui/views/roll/XScrollRollView.h"

#include <algorithm>
#include <cmath>

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "ui/views/roll/XScrollRollViewItem.h"

namespace xgame::XGUI {

namespace {

/// An item counts as centred this close to 0.5, or anywhere before.
constexpr float kCentre = 0.5f;
constexpr float kCentreReach = 0.05f;
/// Items drawn in order of scale lie in this window of time values.
constexpr float kSortFrom = 0.1f;
constexpr float kSortTo = 0.9f;
/// A press that moved at most this far, squared, is a click.
constexpr float kClickSlopSquared = 1;

// There is no lower bound, so 0.1, 0.3 and 0.5 all pass while 0.7 does not. Callers go through the
// items in ascending order and keep the last that passes, here the one at 0.5.
bool IsCentred(const XScrollRollViewItem& item) {
    return item.GetTimeValue() - kCentre < kCentreReach;
}

}  // namespace

void XScrollRollView::Describe(engine::TypeBuilder<XScrollRollView>& type) {
    using V = XScrollRollView;
    type.Stored<&V::positionCurve>("PositionCurve")
        .Stored<&V::scaleCurve>("ScaleCurve")
        .Stored<&V::apaCurve>("ApaCurve")
        .Stored<&V::m_Preset>("preset")
        .Stored<&V::m_AnimaSpeed>("m_AnimaSpeed")
        .Stored<&V::m_MaxScale>("MaxScale")
        .Stored<&V::m_Spacing>("m_Spacing")
        .Stored<&V::m_StartValue>("m_StartValue")
        .Stored<&V::m_DataCount>("dataCount")
        .Property<&V::GetItems>("Items")
        .Field<&V::creatEvent>("CreatEvent")
        .Field<&V::selectEvent>("SelectEvent")
        .Method<&V::ForceRefresh>("ForceRefresh")
        .Method<&V::ScrollToIndex>("ScrollToIndex(index, speed)")
        .Method<&V::Check>("Check(_v)")
        .Method<&V::GetApa>("GetApa(v)")
        .Method<&V::GetPosition>("GetPosition(v)")
        .Method<&V::GetScale>("GetScale(v)");
}

std::vector<XScrollRollView::Item> XScrollRollView::GetItems() const {
    std::vector<Item> items;
    for (const Item& item : m_Items) items.push_back(item);
    return items;
}

// Indices wrap on the ring: with m_FirstIndex 8 and 10 data entries, four items get 8, 9, 0 and 1.
// Rendering is left to OnFrame, so several calls before it cause one render.
void XScrollRollView::ForceRefresh() {
    int place = 0;
    for (const Item& item : m_Items) {
        int index = m_FirstIndex + place++;
        if (m_DataCount > 0) index %= m_DataCount;
        if (item) item->SetIndex(index);
    }
    m_Recalculate = true;
}

// Reckons the item's place from m_FirstIndex, taking the first item to stand at m_StartValue. With
// start 0.1, spacing 0.2 and first index 0, index 4 stands at 0.9, so the distance is -0.4.
void XScrollRollView::ScrollToIndex(int index, float speed) {
    m_ScrollSpeed = speed;
    AnimToEnd(kCentre - (m_StartValue + m_Spacing * static_cast<float>(index - m_FirstIndex)));
}

// The sign of `v` tells which end to look at; 0 changes nothing. A moved item gets only a new time
// value here, and its transform follows at its next Drag.
void XScrollRollView::Check(float v) {
    // Items are in order of time value, so those that went round lie at one end. Their renders
    // are scripts', which may move items too: the list is one made for that.
    std::vector<Item> moved;
    if (v < 0) {
        for (const Item& item : m_Items) {
            if (!item || item->GetTimeValue() >= 0) continue;
            // Both ends of the index window advance together: with 10 entries and items 0 to 6,
            // the one leaving at the front becomes 7 and the window is then 1 to 7.
            m_LastIndex = Next(m_LastIndex);
            m_FirstIndex = Next(m_FirstIndex);
            item->SetIndex(m_LastIndex);
            item->updateRender();
            moved.push_back(item);
        }
        for (const Item& item : moved) {
            if (!item) continue;
            // Removed first, so that the item cannot be its own neighbour. Its time value comes
            // from that neighbour, which keeps the spacing however far the step went: with spacing
            // 0.2, 1.35 follows 1.15.
            m_Items.Remove(item);
            const auto last = m_Items.Last();
            item->SetTimeValue(last && *last ? (*last)->GetTimeValue() + m_Spacing : 0);
            m_Items.Add(item);
        }
    } else if (v > 0) {
        // From the last down to the second: the first never goes round.
        std::vector<Item> past;
        bool isFirst = true;
        for (const Item& item : m_Items) {
            if (!std::exchange(isFirst, false) && item && item->GetTimeValue() >= m_VMax) {
                past.push_back(item);
            }
        }
        // Going backwards keeps the indices in order: with first index 3 and two items past the
        // end, the last gets 2 and the one before it 1, and adding them to the front in that order
        // gives 1, 2, 3.
        for (auto item = past.rbegin(); item != past.rend(); ++item) {
            if (!*item) continue;
            m_LastIndex = Previous(m_LastIndex);
            m_FirstIndex = Previous(m_FirstIndex);
            (*item)->SetIndex(m_FirstIndex);
            (*item)->updateRender();
            moved.push_back(*item);
        }
        for (const Item& item : moved) {
            if (!item) continue;
            m_Items.Remove(item);
            const auto first = m_Items.FindIf([](const Item&) { return true; });
            item->SetTimeValue(first && *first ? (*first)->GetTimeValue() - m_Spacing : 0);
            m_Items.AddFirst(item);
        }
    }
}

void XScrollRollView::ClearEvent() {
    XView::ClearEvent();
    creatEvent.Clear();
    selectEvent.Clear();
}

// Clearing m_PlayerAnima stops a running slide, which would otherwise pull against the pointer.
void XScrollRollView::OnBeginDrag(engine::PointerEvent& event) {
    m_StartPoint = event.position;
    m_AddVect = {};
    m_PlayerAnima = false;
}

void XScrollRollView::OnDrag(engine::PointerEvent& event) {
    // The division below needs a width; 25 units of travel on a width of 500 make a step of 0.05.
    if (!(m_Width > 0)) return;
    m_AddVect = event.position - m_StartPoint;
    const float d = event.delta.x / m_Width;
    for (const Item& item : m_Items) {
        if (item) item->Drag(d);
    }
    Check(d);
}

// Settles the items on the grid that starts at m_StartValue, onwards in the direction of the drag.
// With start 0.1, spacing 0.2 and the first item in range at 0.15, r is 0.05: a drag to the right
// goes on by 0.15, one to the left by -0.05.
void XScrollRollView::OnEndDrag(engine::PointerEvent&) {
    float distance = 0;
    const auto first = m_Items.FindIf(
        [this](const Item& item) { return item && item->GetTimeValue() >= m_StartValue; });
    if (first && m_Spacing > 0) {
        const float r = std::fmod((*first)->GetTimeValue() - m_StartValue, m_Spacing);
        distance = m_AddVect.x >= 0 ? m_Spacing - r : -r;
    }
    m_AddVect = {};
    AnimToEnd(distance);
}

void XScrollRollView::OnPointerClick(engine::PointerEvent& event) {
    if (m_AddVect.LengthSquared() > kClickSlopSquared) return;
    const auto& pressed = event.pressRaycast.node;
    const Item item = pressed ? pressed->GetComponentInParent<XScrollRollViewItem>() : nullptr;
    if (!item) return;
    item->onClick();
    // The listener may have destroyed the item, hence the second test. One at 0.7 gives a distance
    // of -0.2.
    if (item) AnimToEnd(kCentre - item->GetTimeValue());
}

void XScrollRollView::OnEnable() {
    XView::OnEnable();
    // The flag is set before Init runs, so a listener called from Init cannot start it a second
    // time.
    if (!std::exchange(m_IsInit, true)) Init();
}

void XScrollRollView::OnFrame() {
    if (m_PlayerAnima) {
        const float speed = m_ScrollSpeed != 0 ? m_ScrollSpeed : m_AnimaSpeed;
        float step = speed * engine::Time::Delta() * m_Vk;
        const float reached = m_Vtotal + step;
        // Distances carry the sign of m_Vk, hence the two comparisons. With m_AddV -0.4 and -0.39
        // covered, a step of -0.02 would reach -0.41, so it is cut to -0.01.
        const bool isLast = m_Vk > 0 ? reached >= m_AddV : reached <= m_AddV;
        // The last step lands exactly.
        if (isLast) step = m_AddV - m_Vtotal;
        MoveAll(step);
        Check(step);
        m_Vtotal = reached;
        if (isLast) {
            // Cleared before the event, so that a slide begun by a listener is not stopped here.
            m_PlayerAnima = false;
            selectEvent(m_Current);
            m_ScrollSpeed = 0;
        }
    }
    // Cleared before the renders, so a refresh that a listener asks for is kept for the next
    // frame.
    if (std::exchange(m_Recalculate, false)) {
        for (const Item& item : m_Items) {
            if (item) item->updateRender();
        }
    }
}

void XScrollRollView::OnLateFrame() {
    SortByScale();
}

void XScrollRollView::Init() {
    m_Width = GetTransform().GetRect().width;
    // No spacing would ask for endless items.
    if (!(m_Spacing > 0)) return;
    // With spacing 0.2 and start 0.1, a is 5, count is 7 and m_VMax is 0.1 + 6 * 0.2 = 1.3, where
    // the last copy stands. With four copies or fewer, m_VMax lies four spacings from the start
    // instead.
    const int a = static_cast<int>(std::ceil(1 / m_Spacing));
    const int count = a + 2;
    m_VMax = m_StartValue + (count > 4 ? static_cast<float>(a + 1) * m_Spacing : 4 * m_Spacing);
    positionCurve.AddKey(
        {.time = m_VMax, .value = m_StartValue + static_cast<float>(count) * m_Spacing});
    if (!m_Preset) return;
    // The template is tested again each round because creatEvent runs listeners, which may destroy
    // it.
    for (int i = 0; i < count && m_Preset; ++i) {
        const auto copy = m_Preset->Clone(&GetTransform());
        const Item item = &copy->GetOrAddComponent<XScrollRollViewItem>();
        copy->SetName("item_" + std::to_string(i));
        m_Items.Add(item);
        item->Init(*this);
        item->SetIndex(i);
        creatEvent(item);
        if (!item) continue;
        const float x = m_StartValue + static_cast<float>(i) * m_Spacing;
        // An item's time value starts at 0, so this first Drag puts it at x itself.
        item->Drag(x);
        if (IsCentred(*item)) m_Current = item;
        m_LastIndex = i;
    }
    if (m_Preset && m_Preset->IsActiveSelf()) m_Preset->SetActive(false);
}

void XScrollRollView::AnimToEnd(float distance) {
    m_AddV = distance;
    if (distance == 0) return;
    m_Vk = distance > 0 ? 1.0f : -1.0f;
    m_Vtotal = 0;
    m_PlayerAnima = true;
}

void XScrollRollView::MoveAll(float value) {
    for (const Item& item : m_Items) {
        if (!item) continue;
        item->Drag(value);
        if (IsCentred(*item)) m_Current = item;
    }
}

// Larger scales get higher sibling indices and so are drawn over smaller ones, while upper_bound
// leaves equal scales in list order: 0.6, 1 and 0.6 become 0.6, 0.6 and 1.
void XScrollRollView::SortByScale() {
    std::vector<Item>& sorted = m_Sorted;
    sorted.clear();
    for (const auto& item : m_Items) {
        if (!item || item->GetTimeValue() < kSortFrom || item->GetTimeValue() > kSortTo) continue;
        const auto after =
            std::ranges::upper_bound(sorted, item->GetScaleValue(), {},
                                     [](const Item& each) { return each->GetScaleValue(); });
        sorted.insert(after, item);
    }
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        sorted[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
    }
    sorted.clear();
}

// With 10 entries, 9 is followed by 0; with no data the result is 0.
int XScrollRollView::Next(int index) const {
    return index + 1 >= m_DataCount ? 0 : index + 1;
}

// With 10 entries, 0 is preceded by 9; the max keeps an empty ring at 0 instead of -1.
int XScrollRollView::Previous(int index) const {
    return index - 1 < 0 ? std::max(m_DataCount - 1, 0) : index - 1;
}

}  // namespace xgame::XGUI
