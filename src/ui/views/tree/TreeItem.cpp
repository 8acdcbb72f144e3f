/*
 * Keeps the state of a row apart from the row object that displays it. Show attaches an object and
 * finds or adds its button, Refresh copies the title and selection onto that button, and Hide lets
 * go of both while the selection and position stay for the next Show. The owner writes fPosition;
 * ApplyPos and ApplyGlidePos then bring the attached object there, and do nothing when there is
 * none.
 */
#include "ui/views/tree/TreeItem.h"

#include "core/nodes/EngineExtension.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SceneNode.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/tree/TreeItemInfo.h"

namespace xgame::XGUI {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kGlideSeconds = 0.2f;

}  // namespace

void TreeItem::Describe(engine::TypeBuilder<TreeItem>& type) {
    using T = TreeItem;
    type.Property<&T::GetInfo, &T::SetInfo>("info")
        .Property<&T::IsSelected, &T::SetSelected>("isSelected")
        .Property<&T::GetEnableSelect, &T::SetEnableSelect>("enableSelect")
        .Property<&T::GetWidth>("with")
        .Property<&T::GetHeight>("height")
        .Field<&T::oldSelected>("oldSelected")
        .Field<&T::isOpen>("isOpen")
        .Field<&T::selectIndex>("selectIndex")
        .Field<&T::visible>("visible")
        .Field<&T::needFresh>("needFresh")
        .Field<&T::fPosition>("fPosition")
        .Field<&T::transfrom>("transfrom")
        .Field<&T::sceneNode>("sceneNode")
        .Field<&T::defaultSize>("defaultSize")
        .Field<&T::gap>("gap")
        .Field<&T::button>("button")
        .Field<&T::onClick>("onClick")
        .Method<&T::Show>("Show(sceneNode, parent, effect, viewRect, moving)")
        .Method<&T::Hide>("Hide")
        .Method<&T::Refresh>("Refresh")
        .Method<&T::PlayShowEffect>("PlayShowEffect(parent, effect, viewRect, moving)")
        .Method<&T::ApplyPos>("ApplyPos")
        .Method<&T::ApplyGlidePos>("ApplyGlidePos")
        .Method<&T::GetLastFirstInfo>("GetLastFirstInfo");
}

void TreeItem::SetInfo(std::shared_ptr<TreeItemInfo> info) {
    m_Info = std::move(info);
    // The cached leaf was found under the old info, so GetLastFirstInfo has to search again.
    m_LastInfo = nullptr;
}

void TreeItem::SetSelected(bool selected) {
    m_Selected = selected;
    if (button) button->SetSelected(selected, true);
}

bool TreeItem::GetEnableSelect() const {
    return button && button->enableSelect;
}

void TreeItem::SetEnableSelect(bool enable) {
    if (button) button->enableSelect = enable;
}

// Without a row object the default size stands in, so rows out of view can be laid out too.
float TreeItem::GetWidth() const {
    return transfrom ? transfrom->GetSizeDelta().x : defaultSize.x;
}

float TreeItem::GetHeight() const {
    return transfrom ? transfrom->GetSizeDelta().y : defaultSize.y;
}

void TreeItem::Show(engine::SceneNode& node, engine::Transform& parent, bool effect,
                    const engine::Rect& viewRect, bool moving) {
    // A second Show before Hide is ignored; otherwise the click handler could be added twice and
    // the first row object would be lost.
    if (visible) return;
    visible = true;
    needFresh = false;
    sceneNode = &node;
    transfrom = &node.GetTransform().EnsureRect();
    node.SetActive(true);
    XButton* found = node.GetComponentInChildren<XButton>(true);
    button = found ? found : &node.AddComponent<XButton>();
    button->onClick.Add(Share(*this), &TreeItem::OnButtonClick);
    button->SetGroup(nullptr);
    Refresh();
    PlayShowEffect(parent, effect, viewRect, moving);
}

void TreeItem::Refresh() {
    if (button && m_Info) button->SetLabel(m_Info->title);
    SetSelected(m_Selected);
}

void TreeItem::Hide() {
    visible = false;
    if (button) {
        button->onClick.RemoveAll(Share(*this));
        // This clears the button alone. m_Selected stays, and Refresh puts it on the next button
        // when the row is shown again.
        button->SetSelected(false, true);
    }
    button = nullptr;
    needFresh = false;
    onClick = nullptr;
    transfrom = nullptr;
    sceneNode = nullptr;
}

void TreeItem::PlayShowEffect(engine::Transform& parent, bool effect, const engine::Rect& viewRect,
                              bool moving) {
    if (!transfrom) return;
    const int layer = m_Info ? m_Info->layer : 0;
    if (layer != 1 || moving) {
        EngineExtension::SetParentOEx(*transfrom, &parent);
        ApplyPos();
        if (layer == 1 || moving || !sceneNode) return;
        // Deeper rows fade in as they open.
        auto* group = &sceneNode->GetOrAddComponent<engine::CanvasGroup>();
        // A reused row object may still be fading from an earlier show, and two tweens would then
        // both write its alpha.
        engine::Tweens::Kill(group);
        group->SetAlpha(0);
        engine::Tweens::To(
            group, [group] { return group->GetAlpha(); },
            [group](float alpha) { group->SetAlpha(alpha); }, 1.0f, kFadeSeconds);
        return;
    }
    // Starts a first-layer row just below the view: with viewRect.y 0, viewRect.height -300 and a
    // row height of 50 it starts at y -350, then glides or jumps to fPosition.
    EngineExtension::SetParentEx(*transfrom, &parent,
                                 {0, viewRect.y + viewRect.height - GetHeight(), 0}, {0, 0, 0},
                                 {1, 1, 1});
    effect ? ApplyGlidePos() : ApplyPos();
}

void TreeItem::ApplyPos() {
    if (transfrom) transfrom->SetAnchoredPosition(fPosition);
}

void TreeItem::ApplyGlidePos() {
    if (transfrom) engine::TransformTweens::LocalMoveY(*transfrom, fPosition.y, kGlideSeconds);
}

// For a row "1" whose first child "1_0" has children, this gives "1_0_0" if that one has none. A
// row without children gives its own info, and a row without info gives null.
std::shared_ptr<TreeItemInfo> TreeItem::GetLastFirstInfo() {
    if (!m_LastInfo) {
        auto info = m_Info;
        while (info && info->HasList()) info = info->list.front();
        m_LastInfo = info;
    }
    return m_LastInfo;
}

void TreeItem::OnButtonClick() {
    onClick(Share(*this));
}

}  // namespace xgame::XGUI
