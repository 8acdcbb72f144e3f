/*
 * Spins the node in the frame step and, if asked, walks it between two local positions.
 * `m_MovePos` is the current goal and `m_IsEnd` tells whether that goal is the end position; the
 * two must change together.
 */
#include "scene/dressing/GameObjRotate.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame {

void GameObjRotate::Describe(engine::TypeBuilder<GameObjRotate>& type) {
    using G = GameObjRotate;
    type.Stored<&G::m_Axis>("axis")
        .Stored<&G::m_Rate>("rate")
        .Stored<&G::m_Transform>("m_transform")
        .Stored<&G::m_IsMove>("isMove")
        .Stored<&G::m_StartPos>("startPos")
        .Stored<&G::m_EndPos>("endPos")
        .Stored<&G::m_MovePos>("movePos")
        .Stored<&G::m_IsEnd>("isEnd")
        .Stored<&G::m_MoveSpeed>("moveSpeed");
}

void GameObjRotate::OnStart() {
    m_Transform = &GetTransform();
    // Starting overwrites the stored start position, goal and direction flag with fresh ones.
    m_StartPos = m_Transform->GetLocalPosition();
    m_MovePos = m_EndPos;
    m_IsEnd = true;
}

void GameObjRotate::OnFrame() {
    if (!m_Transform) return;
    const float delta = engine::Time::Delta();
    // An axis of (0, 1, 0) with a rate of 30 turns 0.6 degrees in a frame of 0.02 seconds.
    m_Transform->Rotate(m_Axis * (delta * m_Rate));
    if (!m_IsMove) return;
    const engine::Vector3 position = m_Transform->GetLocalPosition();
    // The exact comparison works because MoveTowards stops on its goal and does not overshoot it.
    if (position == m_MovePos) {
        m_MovePos = m_IsEnd ? m_StartPos : m_EndPos;
        m_IsEnd = !m_IsEnd;
    }
    m_Transform->SetLocalPosition(
        engine::Vector3::MoveTowards(position, m_MovePos, m_MoveSpeed * delta));
}

}  // namespace xgame
