#include "Content.h"

#include "core/config/AssetDefine.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/World.h"
#include "installing/InstallGame.h"
#include "support/Setup.h"
#include "tools/serve/ContentServer.h"

namespace test {

void Content::Describe(engine::TypeBuilder<Content>& type) {
    using xgame::serve::Fault;
    type.Function<[] { Get(); }>("Install")
        .Function<[](const std::string& file, bool stalls) {
            Get().server.Faults().Add("/" + file, stalls ? Fault::Stall() : Fault::Refuse());
        }>("LetDown(file, stalls)")
        .Function<[] { Get().server.Faults().Clear(); }>("Recover");
}

Content& Content::Get() {
    static std::unique_ptr<Content> s_Content;
    if (!s_Content) {
        s_Content = std::make_unique<Content>();
        engine::World::On(engine::World::Phase::Shutdown).Add([] { s_Content = nullptr; });
    }
    return *s_Content;
}

Content::Content() {
    InstallGame(std::string(Folder()) + "/../../assets/game", packed);
    xgame::serve::ServeContent(server, packed / "content");
    xgame::AssetManagement::AssetDefine::RemoteDownloadUrl() = server.Url("/");
    xgame::AssetManagement::AssetDefine::RemoteSpareUrls() = {server.Url()};
}

}  // namespace test
