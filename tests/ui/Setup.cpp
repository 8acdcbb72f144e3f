#include "support/Setup.h"

#include "ui/UiTypes.h"
#include "engine/script/TypeRegistry.h"
#include "hearing/Hearing.h"
#include "installing/ScriptedGame.h"

namespace test {

void SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterUiTypes(types);
    types.Add<ScriptedGame>("Test.Game");
    ListenInEveryTest();
}

}  // namespace test
