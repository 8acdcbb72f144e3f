#include "support/Setup.h"

#include "engine/script/TypeRegistry.h"
#include "hearing/Hearing.h"
#include "installing/ScriptedGame.h"
#include "ui/UiTypes.h"

namespace test {

void SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterUiTypes(types);
    types.Add<ScriptedGame>("Test.Game");
    ListenInEveryTest();
}

}  // namespace test
