/*
 * Gathers points from scripts in a list and hands the whole list to a line renderer on request, so
 * that neither adding a point nor changing the lift shows until the next update.
 */
#include "fight/debug/UVLineLink.h"

#include "engine/particles/LineRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::fight {

void UVLineLink::Describe(engine::TypeBuilder<UVLineLink>& type) {
    type.StoredField<&UVLineLink::yOffset>("yOffset")
        .Method<&UVLineLink::AddPos>("AddPos(x, y, z)")
        .Method<&UVLineLink::UpdateLinePos>("UpdateLinePos")
        .Method<&UVLineLink::Clean>("Clean");
}

void UVLineLink::OnWake() {
    m_LineRender = &GetNode().GetOrAddComponent<engine::LineRenderer>();
}

void UVLineLink::AddPos(float x, float y, float z) {
    // The lift is added here, once: a later change of `yOffset` moves only points added
    // afterwards.
    m_LinePosList.emplace_back(x, y + yOffset, z);
}

void UVLineLink::UpdateLinePos() {
    if (m_LineRender) m_LineRender->SetPositions(m_LinePosList);
}

void UVLineLink::Clean() {
    m_LinePosList.clear();
    if (m_LineRender) m_LineRender->SetPositionCount(0);
}

}  // namespace xgame::fight
