#include "support/Setup.h"

#include "devtools/DevtoolsTypes.h"
#include "drawing/Drawing.h"
#include "engine/base/SharedObject.h"
#include "engine/script/TypeBuilder.h"
#include "engine/script/TypeRegistry.h"
#include "installing/InstallGame.h"
#include "support/GameTest.h"
#include "tools/serve/ProfileServer.h"

namespace {

/// The stand-in profiling server, for as long as a script holds it.
class ProfileServer : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<ProfileServer>& type) {
        type.Constructor<>()
            .Property<[](const ProfileServer& self) { return self.m_Server.Port(); }>("port")
            .Property<[](const ProfileServer& self) { return self.m_Server.Reports(); }>("reports")
            .Property<[](const ProfileServer& self) { return self.m_Server.IsConnected(); }>(
                "isConnected")
            .Method<[](ProfileServer& self, const std::string& text) {
                return self.m_Server.Send(text);
            }>("Send(text)");
    }

private:
    xgame::serve::ProfileServer m_Server;
};

/// The scenes beside this file, packed and installed as the app.
struct Scenes {
    static void Describe(engine::TypeBuilder<Scenes>& type) { type.Function<&Install>("Install"); }

    static void Install() {
        static test::TempFolder s_Packed;
        test::InstallGame(std::string(test::Folder()) + "/game", s_Packed);
    }
};

}  // namespace

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterDevtoolsTypes(types);
    test::RegisterDrawingTypes(types);
    types.Add<ProfileServer>("Test.ProfileServer");
    types.Add<Scenes>("Test.Scenes");
}
