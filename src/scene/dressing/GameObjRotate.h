#pragma once

#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace xgame {

/// Turns its node steadily and, with `isMove`, carries it back and forth between where it started
/// and `endPos`.
class GameObjRotate : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GameObjRotate>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    /// Degrees a second for each unit of `rate`.
    engine::Vector3 m_Axis;
    float m_Rate = 0;
    engine::Ref<engine::Transform> m_Transform;
    bool m_IsMove = false;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_EndPos;
    /// The local position it heads for.
    engine::Vector3 m_MovePos;
    bool m_IsEnd = true;
    float m_MoveSpeed = 5;
};

}  // namespace xgame
