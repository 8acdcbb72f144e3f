#pragma once

#include <vector>

#include "engine/canvas/events/Handlers.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace xgame {

/// Places cells on an ellipse, and turns the whole set a quarter turn per swipe.
class XSlideRotate : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    /// What `onBeginTurnHandler` reports.
    enum Turn { kRightTurn = 1, kLeftTurn = 2 };

    static void Describe(engine::TypeBuilder<XSlideRotate>& type);

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent&) override {}
    /// Turns left or right by the swipe's direction, when no turn is running.
    void OnEndDrag(engine::PointerEvent& event) override;

    void AddAngles(float angle) { anglesList.push_back(angle); }
    void AddCell(engine::Transform* cell);
    /// With `isSlide`, only after a leftward swipe.
    void LeftTurn(bool isSlide);
    void RightTurn(bool isSlide);
    void RightTurnEx() { StartTurn(kRightTurn, -kQuarterTurn); }
    /// Places the cells, once exactly `count` of them and of their angles are known.
    void RunTar();

    engine::Vector2 centerPoint;
    float horizontalValue = 200;
    float verticalValue = 200;
    /// Seconds of each turn.
    float rotateSpeed = 1;
    int count = 4;
    /// Degrees.
    std::vector<float> anglesList;
    std::vector<engine::Ref<engine::Transform>> cellList;
    float rotateAngles = 0;
    engine::Callback<void()> onBeginDragHandler;
    /// Called when a turn has finished.
    engine::Callback<void()> onEndDragHandler;
    engine::Callback<void(int turn)> onBeginTurnHandler;

protected:
    void OnDestroy() override;

private:
    static constexpr float kQuarterTurn = 90;
    static constexpr float kSwipe = 5;

    void OnFrame() override;
    void StartTurn(Turn turn, float angle);
    void EndTurn();

    bool m_IsRun = false;
    float m_Input = 0;
    bool m_IsTurn = true;
};

}  // namespace xgame
