#include "support/Setup.h"

#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "hearing/Hearing.h"
#include "installing/ScriptedGame.h"
#include "ui/UiTypes.h"

namespace test {

void SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterUiTypes(types);
    RegisterDrawingTypes(types);
    types.Add<ScriptedGame>("Test.Game");
    ListenInEveryTest();
}

}  // namespace test
