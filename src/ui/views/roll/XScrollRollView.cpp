#include "ui/views/roll/XScrollRollView.h"

#include <algorithm>
#include <cmath>

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "ui/views/roll/XScrollRollView_Item.h"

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

bool IsCentred(const XScrollRollView_Item& item) {
    return item.GetTimeValue() - kCentre < kCentreReach;
}

}  // namespace

void XScrollRollView::Describe(engine::TypeBuilder<XScrollRollView>& type) {
    using V = XScrollRollView;
    type.Stored<&V::PositionCurve>("PositionCurve")
        .Stored<&V::ScaleCurve>("ScaleCurve")
        .Stored<&V::ApaCurve>("ApaCurve")
        .Stored<&V::preset>("preset")
        .Stored<&V::m_AnimaSpeed>("m_AnimaSpeed")
        .Stored<&V::MaxScale>("MaxScale")
        .Stored<&V::m_Spacing>("m_Spacing")
        .Stored<&V::m_StartValue>("m_StartValue")
        .Stored<&V::dataCount>("dataCount")
        .Property<&V::GetItems>("Items")
        .Field<&V::CreatEvent>("CreatEvent")
        .Field<&V::SelectEvent>("SelectEvent")
        .Method<&V::ForceRefresh>("ForceRefresh")
        .Method<&V::ScrollToIndex>("ScrollToIndex(index, speed)")
        .Method<&V::Check>("Check(_v)")
        .Method<&V::GetApa>("GetApa(v)")
        .Method<&V::GetPosition>("GetPosition(v)")
        .Method<&V::GetScale>("GetScale(v)");
}

void XScrollRollView::ForceRefresh() {
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        int index = firstIndex + static_cast<int>(i);
        if (dataCount > 0) index %= dataCount;
        if (m_Items[i]) m_Items[i]->SetIndex(index);
    }
    recalculate = true;
}

void XScrollRollView::ScrollToIndex(int index, float speed) {
    scrollSpeed = speed;
    AnimToEnd(kCentre - (m_StartValue + m_Spacing * static_cast<float>(index - firstIndex)));
}

void XScrollRollView::Check(float v) {
    // A copy, for the renders are scripts' and the list is reordered below.
    const auto items = m_Items;
    std::vector<Item> moved;
    if (v < 0) {
        for (const auto& item : items) {
            if (!item || item->GetTimeValue() >= 0) continue;
            lastIndex = Next(lastIndex);
            firstIndex = Next(firstIndex);
            item->SetIndex(lastIndex);
            item->UpdataRender();
            moved.push_back(item);
        }
        for (const auto& item : moved) {
            if (!item) continue;
            std::erase(m_Items, item);
            item->SetTimeValue(m_Items.empty() ? 0 : m_Items.back()->GetTimeValue() + m_Spacing);
            m_Items.push_back(item);
        }
    } else if (v > 0) {
        for (std::size_t i = items.size(); i-- > 1;) {
            const auto& item = items[i];
            if (!item || item->GetTimeValue() < VMax) continue;
            lastIndex = Previous(lastIndex);
            firstIndex = Previous(firstIndex);
            item->SetIndex(firstIndex);
            item->UpdataRender();
            moved.push_back(item);
        }
        for (const auto& item : moved) {
            if (!item) continue;
            std::erase(m_Items, item);
            item->SetTimeValue(m_Items.empty() ? 0 : m_Items.front()->GetTimeValue() - m_Spacing);
            m_Items.insert(m_Items.begin(), item);
        }
    }
}

void XScrollRollView::ClearEvent() {
    XView::ClearEvent();
    CreatEvent.Clear();
    SelectEvent.Clear();
}

void XScrollRollView::OnBeginDrag(engine::PointerEvent& event) {
    start_point = event.position;
    add_vect = {};
    playerAnima = false;
}

void XScrollRollView::OnDrag(engine::PointerEvent& event) {
    if (!(Width > 0)) return;
    add_vect = event.position - start_point;
    const float d = event.delta.x / Width;
    for (const auto& item : std::vector(m_Items)) {
        if (item) item->Drag(d);
    }
    Check(d);
}

void XScrollRollView::OnEndDrag(engine::PointerEvent&) {
    float distance = 0;
    const auto first = std::ranges::find_if(
        m_Items, [this](const Item& item) { return item && item->GetTimeValue() >= m_StartValue; });
    if (first != m_Items.end() && m_Spacing > 0) {
        const float r = std::fmod((*first)->GetTimeValue() - m_StartValue, m_Spacing);
        distance = add_vect.x >= 0 ? m_Spacing - r : -r;
    }
    add_vect = {};
    AnimToEnd(distance);
}

void XScrollRollView::OnPointerClick(engine::PointerEvent& event) {
    if (add_vect.LengthSquared() > kClickSlopSquared) return;
    const auto& pressed = event.pressRaycast.node;
    const Item item = pressed ? pressed->GetComponentInParent<XScrollRollView_Item>() : nullptr;
    if (!item) return;
    item->OnClick();
    if (item) AnimToEnd(kCentre - item->GetTimeValue());
}

void XScrollRollView::OnEnable() {
    XView::OnEnable();
    if (!std::exchange(m_IsInit, true)) Init();
}

void XScrollRollView::OnFrame() {
    if (playerAnima) {
        const float speed = scrollSpeed != 0 ? scrollSpeed : m_AnimaSpeed;
        float step = speed * engine::Time::Delta() * Vk;
        const float reached = Vtotal + step;
        const bool isLast = Vk > 0 ? reached >= AddV : reached <= AddV;
        // The last step lands exactly.
        if (isLast) step = AddV - Vtotal;
        MoveAll(step);
        Check(step);
        Vtotal = reached;
        if (isLast) {
            playerAnima = false;
            SelectEvent(Current);
            scrollSpeed = 0;
        }
    }
    if (std::exchange(recalculate, false)) {
        for (const auto& item : std::vector(m_Items)) {
            if (item) item->UpdataRender();
        }
    }
}

void XScrollRollView::OnLateFrame() {
    SortByScale();
}

void XScrollRollView::Init() {
    Width = GetTransform().GetRect().width;
    // No spacing would ask for endless items.
    if (!(m_Spacing > 0)) return;
    const int a = static_cast<int>(std::ceil(1 / m_Spacing));
    const int count = a + 2;
    VMax = m_StartValue + (count > 4 ? static_cast<float>(a + 1) * m_Spacing : 4 * m_Spacing);
    PositionCurve.AddKey(
        {.time = VMax, .value = m_StartValue + static_cast<float>(count) * m_Spacing});
    if (!preset) return;
    for (int i = 0; i < count && preset; ++i) {
        const auto copy = preset->Clone(&GetTransform());
        const Item item = &copy->GetOrAddComponent<XScrollRollView_Item>();
        copy->SetName("item_" + std::to_string(i));
        m_Items.push_back(item);
        item->Init(*this);
        item->SetIndex(i);
        CreatEvent(item);
        if (!item) continue;
        const float x = m_StartValue + static_cast<float>(i) * m_Spacing;
        item->Drag(x);
        if (IsCentred(*item)) Current = item;
        lastIndex = i;
    }
    if (preset && preset->IsActiveSelf()) preset->SetActive(false);
}

void XScrollRollView::AnimToEnd(float distance) {
    AddV = distance;
    if (distance == 0) return;
    Vk = distance > 0 ? 1.0f : -1.0f;
    Vtotal = 0;
    playerAnima = true;
}

void XScrollRollView::MoveAll(float value) {
    for (const auto& item : std::vector(m_Items)) {
        if (!item) continue;
        item->Drag(value);
        if (IsCentred(*item)) Current = item;
    }
}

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

int XScrollRollView::Next(int index) const {
    return index + 1 >= dataCount ? 0 : index + 1;
}

int XScrollRollView::Previous(int index) const {
    return index - 1 < 0 ? std::max(dataCount - 1, 0) : index - 1;
}

}  // namespace xgame::XGUI
