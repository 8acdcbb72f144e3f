#pragma once

#include <array>

#include "engine/canvas/events/Handlers.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace xgame {

/// An eight-position wheel, 45 degrees apart, turned by vertical drags or by clicking one of its
/// cells. It reports the position under the pointer line and the middle one, and snaps to the
/// nearest position when let go.
class XSlipTurn : public engine::Component,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
public:
    static constexpr int kPositions = 8;
    static constexpr float kStep = 45;

    static void Describe(engine::TypeBuilder<XSlipTurn>& type);

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent&) override { OnClicks(); }

    /// The position, 0 to 7, nearest the wheel's turn.
    int GetIndex();
    /// Turns to the nearest position, then reports it.
    void OnClicks();
    /// Cell `k`, 1 to 8, was clicked.
    void BtnTween(int k);

    int pointIndex = 0;
    engine::Ref<engine::Transform> turn;
    engine::Callback<void(int index, int direction)> onEndTurn;
    engine::Callback<void(int index)> onMiddleIndex;
    /// Bounds that allow turning, set by the template.
    int upValue = -1;
    int maxValue = -1;
    /// The cells, each with a button.
    engine::Ref<engine::Transform> cell1, cell2, cell3, cell4, cell5, cell6, cell7, cell8;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnFrame() override;
    std::array<engine::Ref<engine::Transform>*, kPositions> Cells();
    float WheelAngle() const;
    void TurnBy(const engine::PointerEvent& event);
    void TweenTo(float angle, float seconds);

    int m_Angles = 0;
    int m_AnglesUpdate = 0;
    int m_Direction = 0;
    float m_Input = 0;
    float m_InputUpdate = 0;
    float m_DragRangeValue = 0;
    bool m_ListensToCells = false;
    engine::TweenPtr m_Turning;
};

}  // namespace xgame
