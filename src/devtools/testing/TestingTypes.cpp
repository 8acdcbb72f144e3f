/*
 * Registers the developers' test components, and the segment record that one of them exposes,
 * under the names scripts use.
 */
#include "devtools/testing/TestingTypes.h"

#include "devtools/testing/CreateRandomGoods.h"
#include "devtools/testing/SelectedObjectHelper.h"
#include "devtools/testing/ShiftingTest.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Component.h"

namespace xgame {

void RegisterTestingTypes(engine::TypeRegistry& types) {
    // A false result leaves before any type is added.
    if (!types.BeginModule("devtools/testing")) return;
    using engine::Component;
    types.Add<CreateRandomGoods, Component>("CreateRandomGoods");
    types.Add<SelectedObjectHelper, Component>("SelectedObjectHelper");
    types.Add<ShiftingTest, Component>("ShiftingTest");
    // A plain shared record, not a component, so it is added without that base.
    types.Add<ShiftingTest::ShitingData>("ShiftingTest.ShitingData");
}

}  // namespace xgame
