/*
 * Registers the interface and drawing types and three fixtures, which scripts reach by their
 * "Test." names, in the registry it is handed, then calls ListenInEveryTest.
 */
#include "support/Setup.h"

#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "hearing/Hearing.h"
#include "installing/ScriptedGame.h"
#include "startup/SampleScreens.h"
#include "ui/UiTypes.h"
#include "widgets/WidgetFixtures.h"

namespace test {

void SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterUiTypes(types);
    RegisterDrawingTypes(types);
    types.Add<ScriptedGame>("Test.Game");
    types.Add<SampleScreens>("Test.SampleScreens");
    types.Add<WidgetFixtures>("Test.Widgets");
    ListenInEveryTest();
}

}  // namespace test
