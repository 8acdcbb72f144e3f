#include "ui/widgets/floating/XCstomAlert.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SceneNode.h"
#include "ui/text/XText.h"
#include "ui/widgets/GroupFade.h"

namespace xgame::XGUI {

void XCstomAlert::CellClass::Describe(engine::TypeBuilder<CellClass>& type) {
    type.Field<&CellClass::sceneNode>("sceneNode")
        .Field<&CellClass::rectTransform>("rectTransform")
        .Field<&CellClass::xText>("xText")
        .Field<&CellClass::instanceID>("instanceID")
        .Field<&CellClass::canvasGroup>("canvasGroup");
}

void XCstomAlert::Describe(engine::TypeBuilder<XCstomAlert>& type) {
    type.Stored<&XCstomAlert::m_Content>("m_Content")
        .Stored<&XCstomAlert::m_Cell>("m_Cell")
        .Stored<&XCstomAlert::m_Time>("m_Time")
        .Stored<&XCstomAlert::m_MoveEase>("m_MoveEase")
        .Stored<&XCstomAlert::m_MoveSpace>("m_MoveSpace")
        .Stored<&XCstomAlert::m_ScaleEase>("m_ScaleEase")
        .Stored<&XCstomAlert::m_ScaleTime>("m_ScaleTime")
        .Stored<&XCstomAlert::m_StartScale>("m_StartScale")
        .Stored<&XCstomAlert::m_EndScale>("m_EndScale")
        .Stored<&XCstomAlert::m_AlphaEase>("m_AlphaEase")
        .Stored<&XCstomAlert::m_StartAlpha>("m_StartAlpha")
        .Stored<&XCstomAlert::m_EndAlpha>("m_EndAlpha")
        .Method<&XCstomAlert::Show>("Show(str)")
        .Method<&XCstomAlert::IsClear>("isClear");
}

void XCstomAlert::OnWake() {
    if (m_Cell) m_Cell->SetActive(false);
}

XCstomAlert::CellPtr XCstomAlert::TakeCell() {
    while (!m_LoopList.empty()) {
        CellPtr cell = std::move(m_LoopList.front());
        m_LoopList.erase(m_LoopList.begin());
        // A cell destroyed from outside is not reused.
        if (cell->sceneNode && cell->rectTransform) return cell;
    }
    if (!m_Cell || !m_Content) return nullptr;
    const engine::Ref<engine::SceneNode> node = m_Cell->Clone(m_Content.Get());
    auto cell = std::make_shared<CellClass>();
    cell->sceneNode = node;
    cell->rectTransform = &node->GetTransform();
    if (engine::Transform* text = node->GetTransform().Find("Text")) {
        cell->xText = text->GetNode().GetComponent<XText>();
    }
    cell->instanceID = node->GetInstanceID();
    cell->canvasGroup = &node->GetOrAddComponent<engine::CanvasGroup>();
    return cell;
}

void XCstomAlert::Show(const std::string& str) {
    const CellPtr cell = TakeCell();
    if (!cell) return;
    engine::Transform& transform = *cell->rectTransform;
    engine::CanvasGroup& group = *cell->canvasGroup;
    group.SetAlpha(m_StartAlpha);
    transform.SetLocalScale(m_StartScale);
    transform.SetLocalPosition({0, 0, 0});
    if (cell->xText) cell->xText->SetText(str);
    engine::Tweens::Kill(&group);
    engine::Tweens::Kill(&transform);
    cell->sceneNode->SetActive(true);
    m_ShowList[cell->instanceID] = cell;

    engine::TransformTweens::AnchoredMoveY(transform, transform.GetLocalPosition().y + m_MoveSpace,
                                           m_Time)
        ->SetEase(m_MoveEase);
    engine::TransformTweens::Scale(transform, m_EndScale, m_ScaleTime)->SetEase(m_ScaleEase);
    FadeGroup(group, m_EndAlpha, m_Time)
        ->SetEase(m_AlphaEase)
        ->OnComplete({this, [this, weak = std::weak_ptr(cell)] {
                          if (const CellPtr shared = weak.lock()) Park(shared);
                      }});
}

void XCstomAlert::Park(const CellPtr& cell) {
    // A scale tween longer than the fade ends here too.
    if (cell->canvasGroup) engine::Tweens::Kill(cell->canvasGroup);
    if (cell->rectTransform) engine::Tweens::Kill(cell->rectTransform);
    if (cell->sceneNode) cell->sceneNode->SetActive(false);
    m_ShowList.erase(cell->instanceID);
    m_LoopList.push_back(cell);
}

}  // namespace xgame::XGUI
