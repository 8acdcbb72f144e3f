/*
 * Exposes the component's stored fields under their saved names and covers the two ends of its
 * life: starting empties the action list, and destruction takes the held node along.
 */
#include "devtools/testing/CreateRandomGoods.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void CreateRandomGoods::Describe(engine::TypeBuilder<CreateRandomGoods>& type) {
    using Self = CreateRandomGoods;
    type.StoredField<&Self::m_Objs>("objs")
        .StoredField<&Self::m_Node>("node")
        .StoredField<&Self::m_Time>("time")
        .StoredField<&Self::m_RandomNum>("randomNum")
        .StoredField<&Self::m_IsStart>("isStart")
        .StoredField<&Self::m_MethodIndex>("methodIndex")
        .StoredField<&Self::m_HoleTime>("holeTime");
}

void CreateRandomGoods::OnStart() {
    m_FunctionList.clear();
}

void CreateRandomGoods::OnDestroy() {
    // The node may be unset, hence the test.
    if (m_Node) engine::Destroy(m_Node);
    m_Objs.clear();
}

}  // namespace xgame
