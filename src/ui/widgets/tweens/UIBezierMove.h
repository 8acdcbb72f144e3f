#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace xgame {

/// Moves its rectangle along the Bezier curve over given corners, in game time.
class UIBezierMove : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIBezierMove>& type);

    /// Starts at the first corner. Without corners the rectangle stays, and still calls back.
    void Play(const std::vector<engine::Vector2>& corners, float totalTime,
              const engine::Callback<void()>& completeFun);
    /// Jumps to the last corner and calls back, once.
    void Stop();

protected:
    void OnDisable() override { DropFinish(); }
    void OnDestroy() override { DropFinish(); }

private:
    void OnFrame() override;
    void DropFinish() { m_PlayFinish = nullptr; }
    void Finish();

    bool m_IsStart = false;
    float m_TotalTime = 0;
    double m_StartTime = 0;
    std::vector<engine::Vector2> m_Corners;
    engine::Callback<void()> m_PlayFinish;
};

}  // namespace xgame
