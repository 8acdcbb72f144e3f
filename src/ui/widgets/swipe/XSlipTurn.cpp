/*
 * Turns a wheel between eight positions and tells scripts where it stands. A drag rotates the
 * wheel directly through `TurnBy`, while letting go, leaving the allowed range or clicking a cell
 * starts a tween through `TweenTo`, which keeps a single tween at a time in `m_Turning`. `OnFrame`
 * watches the angle whatever moved it and reports progress with the last `m_Direction`. Positions
 * from `GetIndex` count from 0, but cells and `onMiddleIndex` count from 1.
 */
#include "ui/widgets/swipe/XSlipTurn.h"

#include <cmath>
#include <cstdlib>

#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Button.h"
#include "engine/device/Input.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/widgets/tweens/GlideXExtension.h"

namespace xgame {
namespace {

constexpr float kHalfStep = XSlipTurn::kStep / 2;
/// How far, in screen pixels, a drag may go from where it began.
constexpr float kDragRange = 150;
/// Seconds of snapping per degree.
constexpr float kSnapPace = 0.03f;
/// The wheel reports each time it has turned this many degrees.
constexpr int kReportStep = 6;

struct Split {
    float remainder;
    int step;
};

// Splits an angle into whole steps and the degrees left over: 120 gives step 2 and remainder 30,
// since 2 * 45 = 90.
Split SplitAngle(float z) {
    return {std::fmod(z, XSlipTurn::kStep), static_cast<int>(std::floor(z / XSlipTurn::kStep))};
}

}  // namespace

void XSlipTurn::Describe(engine::TypeBuilder<XSlipTurn>& type) {
    type.StoredField<&XSlipTurn::turn>("_turn")
        .StoredField<&XSlipTurn::upValue>("UpValue")
        .StoredField<&XSlipTurn::maxValue>("maxValue")
        .Property<&XSlipTurn::pointIndex>("pointIndex")
        .Field<&XSlipTurn::onEndTurn>("onEndTurn")
        .Field<&XSlipTurn::onMiddleIndex>("onMiddleIndex")
        .Method<&XSlipTurn::GetIndex>("GetIndex")
        .Method<&XSlipTurn::OnClicks>("onClicks")
        .Method<&XSlipTurn::BtnTween>("btnTween(k)")
        .Method<&XSlipTurn::OnBeginDrag>("OnBeginDrag(event)")
        .Method<&XSlipTurn::OnDrag>("OnDrag(event)")
        .Method<&XSlipTurn::OnEndDrag>("OnEndDrag(event)")
        .StoredField<&XSlipTurn::cell1>("cell1")
        .StoredField<&XSlipTurn::cell2>("cell2")
        .StoredField<&XSlipTurn::cell3>("cell3")
        .StoredField<&XSlipTurn::cell4>("cell4")
        .StoredField<&XSlipTurn::cell5>("cell5")
        .StoredField<&XSlipTurn::cell6>("cell6")
        .StoredField<&XSlipTurn::cell7>("cell7")
        .StoredField<&XSlipTurn::cell8>("cell8");
}

std::array<engine::Ref<engine::Transform>*, XSlipTurn::kPositions> XSlipTurn::Cells() {
    return {&cell1, &cell2, &cell3, &cell4, &cell5, &cell6, &cell7, &cell8};
}

float XSlipTurn::WheelAngle() const {
    return turn ? turn->GetEulerAngles().z : 0;
}

int XSlipTurn::GetIndex() {
    const auto [remainder, step] = SplitAngle(WheelAngle());
    // Rounds to the nearer position: 100 degrees is step 2 with 10 left and gives 2, while 120 has
    // 30 left and gives 3. At 350 the rounding reaches 8, which is position 0 again.
    const int index = std::max(step, 0) + (remainder >= kHalfStep ? 1 : 0);
    pointIndex = index == kPositions ? 0 : index;
    return pointIndex;
}

void XSlipTurn::OnEnable() {
    // The listeners stay on the buttons, so enabling the wheel again must not add them twice, or
    // one click would turn it twice.
    if (std::exchange(m_ListensToCells, true)) return;
    const auto cells = Cells();
    for (int k = 1; k <= kPositions; ++k) {
        const auto& cell = *cells[k - 1];
        auto* button = cell ? cell->GetNode().GetComponent<engine::Button>() : nullptr;
        if (button) button->onClick.Add(this, [this, k] { BtnTween(k); });
    }
}

void XSlipTurn::OnFrame() {
    m_AnglesUpdate = static_cast<int>(WheelAngle());
    // Compares with the angle last reported, not with the last frame, so a slow turn still adds up
    // to a report.
    if (std::abs(m_AnglesUpdate - m_Angles) < kReportStep) return;
    onEndTurn(GetIndex(), m_Direction);
    m_Angles = m_AnglesUpdate;
}

void XSlipTurn::OnBeginDrag(engine::PointerEvent&) {
    // Both stay at the drag's starting height until the next drag, so direction and range are
    // measured from there and not from the previous event.
    m_Input = m_DragRangeValue = engine::Input::GetMousePosition().y;
    m_Direction = 0;
    m_Angles = static_cast<int>(WheelAngle());
}

void XSlipTurn::OnDrag(engine::PointerEvent& event) {
    m_InputUpdate = engine::Input::GetMousePosition().y;
    if (std::abs(m_InputUpdate - m_DragRangeValue) > kDragRange) return OnClicks();
    // Read before `TurnBy`, so the report below carries the position from before this event's
    // turn.
    const int index = GetIndex();
    if (m_InputUpdate > m_Input) {
        // With `maxValue` 8, an `upValue` of 3 still allows this direction and 4 does not; the
        // other direction ends at 1. At a bound the wheel snaps instead of following the pointer.
        if (upValue + 4 >= maxValue) return OnClicks();
        TurnBy(event);
        m_Direction = 1;
        onEndTurn(index, 1);
    } else if (m_InputUpdate < m_Input) {
        if (upValue <= 1) return OnClicks();
        TurnBy(event);
        m_Direction = -1;
        onEndTurn(index, -1);
    }
}

void XSlipTurn::TurnBy(const engine::PointerEvent& event) {
    if (!turn) return;
    const engine::Vector2 centre =
        engine::ScreenSpace::FromWorldPoint(GetTransform().GetPosition(), event.GetPressCamera());
    const engine::Vector2 to = engine::Input::GetMousePosition() - centre;
    // Taking the event's movement off the current arm gives the arm before it; the rotation
    // between the two is the pointer's turn about the centre.
    const engine::Vector2 from = to - event.delta;
    const engine::Quaternion twist =
        engine::Quaternion::FromTo({from.x, from.y, 0}, {to.x, to.y, 0});
    // Twice the pointer's own turn about the centre.
    turn->SetRotation(turn->GetRotation() * twist * twist);
}

void XSlipTurn::OnClicks() {
    const auto [remainder, step] = SplitAngle(WheelAngle());
    const bool isUp = remainder >= kHalfStep;
    // At 120 degrees the target is 135, reached in 15 * 0.03 = 0.45 seconds; at 100 it is 90,
    // reached in 0.3 seconds.
    const float target = static_cast<float>(isUp ? step + 1 : step) * kStep;
    TweenTo(target, (isUp ? kStep - remainder : remainder) * kSnapPace);
    if (!m_Turning) return;
    m_Turning->OnComplete({this, [this] {
                               if (!onEndTurn) return;
                               const int index = GetIndex();
                               onEndTurn(index, m_Direction);
                               // The middle cell is two places past the cell at the index, counted
                               // from 1 and wrapped at 8: index 0 gives 3, 5 gives 8 and 6 gives
                               // 1.
                               onMiddleIndex(index + 3 < 9 ? index + 3 : index - 5);
                           }});
}

void XSlipTurn::BtnTween(int k) {
    const int index = GetIndex();
    onMiddleIndex(k);
    // With index 0 the middle cell is 3. Cells 2 and 1 are at distance 1 and 0 and turn the wheel
    // back one or two steps; cells 4 and 5, at 3 and 4, turn it forward one or two. Distances 7
    // and 5 are the one-step neighbours across the wrap from 8 to 1, and 2 and 6 are the middle
    // cell itself, which needs no turn.
    const long long distance = std::llabs(static_cast<long long>(index) + 1 - k);
    // Degrees to turn by; this local hides the member `turn`, the wheel, which `TweenTo` uses.
    float turn = 0;
    float seconds = 0.25f;
    if ((distance == 0 || distance == 1 || distance == 7) && upValue != 1) {
        // A two-step click is cut to one step when the bounds leave room for only one.
        const bool isNear = distance != 0 || upValue == 2;
        turn = isNear ? -kStep : -2 * kStep;
        seconds = isNear ? 0.25f : 0.5f;
        m_Direction = -1;
    } else if ((distance == 3 || distance == 4 || distance == 5) && upValue + 4 < maxValue) {
        const bool isNear = distance != 4 || maxValue == upValue + 5;
        turn = isNear ? kStep : 2 * kStep;
        seconds = isNear ? 0.25f : 0.5f;
        m_Direction = 1;
    } else {
        return;
    }
    TweenTo(WheelAngle() + turn, seconds);
}

void XSlipTurn::TweenTo(float angle, float seconds) {
    // The old tween must go first, or two of them would pull the wheel to different angles.
    if (m_Turning) m_Turning->Kill();
    m_Turning = nullptr;
    if (turn) {
        m_Turning = GlideXExtension::GlideRotateZ(*turn, angle, seconds, engine::RotateMode::Fast);
    }
}

void XSlipTurn::OnDestroy() {
    if (m_Turning) m_Turning->Kill();
    m_Turning = nullptr;
    onEndTurn.Clear();
    onMiddleIndex.Clear();
}

}  // namespace xgame
