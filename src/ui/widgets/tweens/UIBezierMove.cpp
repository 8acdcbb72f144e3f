/*
 * Moves a rectangle along a Bezier curve by elapsed time. Play stores the corners, duration,
 * callback and start time, OnFrame places the rectangle each frame, and once the time is up it
 * goes through Stop and Finish, the same path as an early Stop.
 */
#include "ui/widgets/tweens/UIBezierMove.h"

#include "core/helpers/BezierUtil2D.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame {

void UIBezierMove::Describe(engine::TypeBuilder<UIBezierMove>& type) {
    type.Method<&UIBezierMove::Play>("Play(corners, totalTime, completeFun)")
        .Method<&UIBezierMove::Stop>("Stop")
        .Method<&UIBezierMove::DropFinish>("OnDisable")
        .Method<&UIBezierMove::DropFinish>("OnDestroy");
}

// Playing again during a move replaces it, and the earlier callback is dropped without being
// called.
void UIBezierMove::Play(const std::vector<engine::Vector2>& corners, float totalTime,
                        const engine::Callback<void()>& completeFun) {
    m_Corners = corners;
    m_TotalTime = totalTime;
    m_PlayFinish = completeFun;
    m_StartTime = engine::Time::Now();
    if (!m_Corners.empty()) GetTransform().SetAnchoredPosition(m_Corners.front());
    m_IsStart = true;
}

void UIBezierMove::Stop() {
    if (!m_Corners.empty()) GetTransform().SetAnchoredPosition(m_Corners.back());
    Finish();
}

void UIBezierMove::OnFrame() {
    if (!m_IsStart) return;
    const auto elapsed = static_cast<float>(engine::Time::Now() - m_StartTime);
    if (elapsed < m_TotalTime) {
        // Without corners there is nothing to place, but the time still runs so that the callback
        // comes when due.
        if (m_Corners.empty()) return;
        const auto point =
            XGame::Fight::Util::BezierUtil2D::Bezier2D(elapsed, m_TotalTime, m_Corners);
        GetTransform().SetAnchoredPosition(point);
    } else {
        // The end of the curve, also when the time was too short to count.
        Stop();
    }
}

void UIBezierMove::Finish() {
    // Cleared before the callback too; otherwise a Play made inside it would be switched off
    // again.
    m_IsStart = false;
    // Taken first, so that a callback which plays again keeps its own.
    m_PlayFinish.Take()();
}

}  // namespace xgame
