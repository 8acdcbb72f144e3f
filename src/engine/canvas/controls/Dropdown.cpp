/*
 * Keeps a clamped choice among text options and, while open, a cloned list with one toggle for
 * each option and a blocker behind it. Show clones the template, fills and places the clone, and
 * only then turns it on and scrolls to the choice. Picking an item, clicking the blocker, changing
 * the options or disabling the control leads to Hide, which drops both nodes. The setters go
 * through SetValueWithoutNotify, so that index and caption stay in step.
 */
#include "engine/canvas/controls/Dropdown.h"

#include <stdexcept>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

// The list sorts at 30000 and its blocker at 29999, which puts the blocker over the controls
// sorted lower but still under the list.
constexpr int kListSortingOrder = 30000;

void Raise(SceneNode& node, int sortingOrder) {
    Canvas& canvas = node.GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    node.GetOrAddComponent<GraphicRaycaster>();
}

// A toggle on the list's own node does not count: FillList clones the item beneath the item's
// parent, and would then repeat the whole list beside itself.
Toggle* FindItem(const SceneNode& list) {
    Toggle* item = list.GetComponentInChildren<Toggle>(true);
    return item && &item->GetNode() != &list ? item : nullptr;
}

void Discard(Ref<SceneNode>& node) {
    // The reference is emptied first, because deactivating the node can run scripts that call Hide
    // again; they then find nothing left to discard.
    const Ref<SceneNode> discarded = std::exchange(node, nullptr);
    if (discarded) discarded->SetActive(false);
    Destroy(discarded);
}

}  // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.StoredProperty<&Dropdown::m_Value, &Dropdown::GetValue, &Dropdown::SetValue>("value")
        .StoredProperty<&Dropdown::m_Options, &Dropdown::GetOptions, &Dropdown::SetOptions>(
            "options")
        .StoredProperty<&Dropdown::m_CaptionText, &Dropdown::GetCaptionText,
                        &Dropdown::SetCaptionText>("captionText")
        .StoredField<&Dropdown::listTemplate>("listTemplate")
        .Field<&Dropdown::onValueChanged>("onValueChanged")
        .Property<&Dropdown::IsExpanded>("isExpanded")
        .Method<&Dropdown::SetValueWithoutNotify>("SetValueWithoutNotify(value)")
        .Method<&Dropdown::AddOptions>("AddOptions(options)")
        .Method<&Dropdown::ClearOptions>("ClearOptions")
        .Method<&Dropdown::Show>("Show")
        .Method<&Dropdown::Hide>("Hide")
        .Method<&Dropdown::OnPointerClick>("OnPointerClick(event)")
        .Method<&Dropdown::OnSubmit>("OnSubmit(event)");
}

void Dropdown::SetValue(int value) {
    const int previous = m_Value;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and the last one chosen, SetValue(9) stays at 2
    // and reports nothing.
    if (m_Value != previous) onValueChanged(m_Value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The lower bound is applied last, so that an empty list, whose upper bound is -1, still gives
    // 0. With three options, 7 becomes 2 and -4 becomes 0.
    m_Value = std::max(0, std::min(value, static_cast<int>(m_Options.size()) - 1));
    if (m_CaptionText) m_CaptionText->SetText(m_Options.empty() ? "" : m_Options[m_Value]);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The items of an open list hold the old texts and indices, so the list has to go before the
    // options change.
    Hide();
    m_Options = std::move(options);
    // Fewer options can lower the value here, and onValueChanged is not called for that.
    SetValueWithoutNotify(m_Value);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    std::vector<std::string> all = m_Options;
    all.insert(all.end(), options.begin(), options.end());
    SetOptions(std::move(all));
}

void Dropdown::SetCaptionText(const Ref<Text>& text) {
    m_CaptionText = text;
    SetValueWithoutNotify(m_Value);
}

void Dropdown::Show() {
    const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    if (!IsUsable() || m_List || !canvas) return;

    const Ref<Transform> screen = canvas->GetRootCanvas()->GetTransform();
    const Ref<SceneNode> list = CloneListTemplate();
    // Cloning hides the template, which runs scripts, and one of them may have opened a list. It
    // is dropped here, before m_List is overwritten and the node lost.
    Hide();
    m_List = list;
    m_List->SetName("Dropdown List");
    FillList();
    KeepListOnScreen(*screen);
    Raise(*m_List, kListSortingOrder);
    AddBlocker(*screen);
    m_List->SetActive(true);
    ScrollToValue();
}

void Dropdown::Hide() {
    Discard(m_List);
    Discard(m_Blocker);
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (event.IsLeft()) Show();
}

void Dropdown::OnSubmit(PointerEvent&) {
    Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(m_Value);
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

// Clones under the template's own parent, so that the copied placement keeps its meaning. It
// throws before Show has changed m_List, so a failure leaves the drop-down closed.
Ref<SceneNode> Dropdown::CloneListTemplate() const {
    Ref<SceneNode> list;
    if (const Ref<Transform> source = listTemplate) {
        source->GetNode().SetActive(false);
        list = source->GetNode().Clone(source->GetParent());
    }
    // Asked of the clone, because hiding the template runs scripts.
    if (list && FindItem(*list)) return list;
    Discard(list);
    throw std::runtime_error("the drop-down " + GetName() +
                             " needs a listTemplate with a toggle below it");
}

void Dropdown::FillList() {
    SceneNode& model = FindItem(*m_List)->GetNode();
    Transform& list = m_List->GetTransform();
    Transform& content = *model.GetTransform().GetParent();
    const float itemHeight = model.GetTransform().GetRect().height;
    const int count = static_cast<int>(m_Options.size());
    for (int i = 0; i < count; ++i) AddItem(model, i, static_cast<float>(i) * itemHeight);
    // The model stays in the list as a hidden pattern; only its clones are seen.
    model.SetActive(false);
    const float height = static_cast<float>(count) * itemHeight;
    content.SetSize(1, height);
    // The list shrinks to fit a few options but never grows: with items 20 high, three options cut
    // a list of 150 to 60, while ten leave it at 150 with content of 200 to scroll.
    if (list.GetRect().height > height) list.SetSize(1, height);
}

void Dropdown::AddItem(SceneNode& model, int index, float top) {
    const Ref<SceneNode> item = model.Clone(model.GetTransform().GetParent());
    item->SetName("Item " + std::to_string(index));
    item->SetActive(true);
    RectPlacement placement = model.GetTransform().GetPlacement();
    placement.anchorMin.y = placement.anchorMax.y = 1;
    placement.sizeDelta.y = model.GetTransform().GetRect().height;
    // Measured from the parent's top edge to the item's pivot. With a height of 20, a pivot of 0.5
    // and index 2, top is 40 and the position -50, so the item spans -40 to -60.
    placement.anchoredPosition.y = -top - placement.sizeDelta.y * (1 - placement.pivot.y);
    item->GetTransform().SetPlacement(placement);
    if (Text* label = item->GetComponentInChildren<Text>(true)) label->SetText(m_Options[index]);
    Toggle& toggle = *item->GetComponent<Toggle>();
    toggle.SetIsOnWithoutNotify(index == m_Value);
    // The new toggle state is ignored, so clicking the item already chosen just closes the list.
    // Hiding comes first, so that listeners of onValueChanged find the list closed.
    toggle.onValueChanged.Add(this, [this, index](bool) {
        Hide();
        SetValue(index);
    });
}

// Mirrors the list vertically about its parent when that leaves less of it off the screen. A list
// hanging below the control (anchors 0, pivot 1, offset -2) becomes one standing on top of it
// (anchors 1, pivot 0, offset 2). On a tie the original placement returns.
void Dropdown::KeepListOnScreen(const Transform& screen) {
    Transform& list = m_List->GetTransform();
    const auto overflow = [&] {
        const auto corners = list.GetWorldCorners();
        const float below = screen.GetRect().y - screen.InverseTransformPoint(corners[0]).y;
        const float above = screen.InverseTransformPoint(corners[1]).y - screen.GetRect().YMax();
        return std::max({below, above, 0.0f});
    };
    const float before = overflow();
    const RectPlacement placement = list.GetPlacement();
    RectPlacement flipped = placement;
    flipped.anchorMin.y = 1 - placement.anchorMax.y;
    flipped.anchorMax.y = 1 - placement.anchorMin.y;
    flipped.pivot.y = 1 - placement.pivot.y;
    flipped.anchoredPosition.y = -placement.anchoredPosition.y;
    list.SetPlacement(flipped);
    if (overflow() >= before) list.SetPlacement(placement);
}

void Dropdown::ScrollToValue() {
    ScrollRect* scroll = m_List ? m_List->GetComponentInChildren<ScrollRect>() : nullptr;
    // Returning for 0 also keeps a single option from dividing by zero below. With five options,
    // value 1 scrolls to 1 - 1/4 = 0.75, as 1 is the top.
    if (!scroll || m_Value == 0) return;
    const auto last = static_cast<float>(m_Options.size() - 1);
    scroll->SetVerticalNormalizedPosition(1 - static_cast<float>(m_Value) / last);
}

void Dropdown::AddBlocker(Transform& screen) {
    m_Blocker = SceneNode::Create("Blocker", &screen);
    m_Blocker->SetLayer(m_List->GetLayer());
    m_Blocker->GetTransform().SetPlacement(
        {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    Raise(*m_Blocker, kListSortingOrder - 1);
    // Fully transparent, but still a graphic for the pointer to hit, which the button needs to get
    // its click.
    m_Blocker->AddComponent<Image>().SetColor({0, 0, 0, 0});
    m_Blocker->AddComponent<Button>().onClick = {this, &Dropdown::Hide};
}

}  // namespace engine
