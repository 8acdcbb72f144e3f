/*
 * Drives a ring of cells from a single angle: `rotateAngles` is tweened, and the cells are placed
 * from it each frame while a turn runs. The end of a drag, or a direct call, goes through
 * `LeftTurn` or `RightTurn` to `StartTurn`, which makes both refuse further turns until `EndTurn`
 * lets them through again. Cells and their angles are two lists matched by index, so they must be
 * added in the same order.
 */
#include "ui/widgets/swipe/XSlideRotate.h"

#include <cmath>

#include "engine/device/Input.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Transform.h"

namespace xgame {

void XSlideRotate::Describe(engine::TypeBuilder<XSlideRotate>& type) {
    type.StoredField<&XSlideRotate::centerPoint>("centerPoint")
        .StoredField<&XSlideRotate::horizontalValue>("horizontalValue")
        .StoredField<&XSlideRotate::verticalValue>("verticalValue")
        .StoredField<&XSlideRotate::rotateSpeed>("rotateSpeed")
        .StoredField<&XSlideRotate::count>("count")
        .StoredField<&XSlideRotate::anglesList>("anglesList")
        .StoredField<&XSlideRotate::cellList>("cellList")
        .Field<&XSlideRotate::rotateAngles>("rotateAngles")
        .Field<&XSlideRotate::onBeginDragHandler>("onBeginDragHandler")
        .Field<&XSlideRotate::onEndDragHandler>("onEndDragHandler")
        .Field<&XSlideRotate::onBeginTurnHandler>("onBeginTurnHandler")
        .Method<&XSlideRotate::AddAngles>("AddAngles(angle)")
        .Method<&XSlideRotate::AddCell>("AddCell(cell)")
        .Method<&XSlideRotate::LeftTurn>("LeftTurn(isSlide)")
        .Method<&XSlideRotate::RightTurn>("RightTurn(isSlide)")
        .Method<&XSlideRotate::RightTurnEx>("RightTurnEx")
        .Method<&XSlideRotate::RunTar>("RunTar")
        .Method<&XSlideRotate::OnBeginDrag>("OnBeginDrag(event)")
        .Method<&XSlideRotate::OnDrag>("OnDrag(event)")
        .Method<&XSlideRotate::OnEndDrag>("OnEndDrag(event)");
}

void XSlideRotate::AddCell(engine::Transform* cell) {
    if (cell) cellList.emplace_back(cell);
}

void XSlideRotate::RunTar() {
    // A negative count would become a huge size in the cast, so it is raised to 0 first.
    const auto cells = static_cast<std::size_t>(std::max(count, 0));
    if (cellList.size() != cells || anglesList.size() != cells) return;
    for (std::size_t i = 0; i < cells; ++i) {
        if (!cellList[i]) continue;
        const float angle = (rotateAngles + anglesList[i]) * 3.1415927f / 180;
        // The two values are full widths, hence the halves: with the centre at 0,0, both values
        // 200 and a total angle of 90 degrees, the cell lands at about 0,100.
        cellList[i]->SetAnchoredPosition({centerPoint.x + horizontalValue * 0.5f * std::cos(angle),
                                          centerPoint.y + verticalValue * 0.5f * std::sin(angle)});
    }
}

void XSlideRotate::OnFrame() {
    if (m_IsRun) RunTar();
}

void XSlideRotate::OnBeginDrag(engine::PointerEvent&) {
    m_Input = engine::Input::GetMousePosition().x;
    onBeginDragHandler();
}

void XSlideRotate::OnEndDrag(engine::PointerEvent&) {
    // At most one of these starts a turn: once the first has, `m_IsTurn` is false and the second
    // returns.
    LeftTurn(true);
    RightTurn(true);
}

void XSlideRotate::LeftTurn(bool isSlide) {
    if (!m_IsTurn) return;
    if (isSlide && !(engine::Input::GetMousePosition().x < m_Input + kSwipe)) return;
    StartTurn(kLeftTurn, kQuarterTurn);
}

void XSlideRotate::RightTurn(bool isSlide) {
    if (!m_IsTurn) return;
    if (isSlide && !(engine::Input::GetMousePosition().x > m_Input + kSwipe)) return;
    RightTurnEx();
}

void XSlideRotate::StartTurn(Turn turn, float angle) {
    // Both flags change before the handler runs, so a handler that calls `LeftTurn` or `RightTurn`
    // is refused.
    m_IsRun = true;
    m_IsTurn = false;
    onBeginTurnHandler(turn);
    engine::Tweens::To(
        this, [this] { return rotateAngles; }, [this](float value) { rotateAngles = value; },
        rotateAngles + angle, rotateSpeed)
        ->SetEase(engine::Ease::InQuad)
        ->OnComplete({this, &XSlideRotate::EndTurn});
}

void XSlideRotate::EndTurn() {
    // Turns are allowed again before `onEndDragHandler` runs, so that handler may start the next
    // one at once. `RunTar` is called directly because `OnFrame` no longer places the cells when
    // `m_IsRun` is false.
    m_IsTurn = true;
    m_IsRun = false;
    RunTar();
    onEndDragHandler();
}

void XSlideRotate::OnDestroy() {
    onBeginDragHandler.Clear();
    onEndDragHandler.Clear();
    onBeginTurnHandler.Clear();
    anglesList.clear();
    cellList.clear();
    rotateAngles = 0;
}

}  // namespace xgame
