/*
 * Builds the test game once and publishes it on two local servers, and lets scripts install it,
 * make requests fail and count them. `Content::Get` creates the shared instance, whose constructor
 * packs the game and points the asset service at both servers. The instance lasts until the world
 * shuts down; a later `Get` builds a new one.
 */
#include "Content.h"

#include "core/config/AssetDefine.h"
#include "engine/base/Files.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/World.h"
#include "installing/InstallGame.h"
#include "support/Setup.h"
#include "tools/serve/ContentServer.h"

namespace test {
namespace {

using namespace xgame;
using namespace xgame::AssetManagement;
using serve::Fault;

/// Both servers do it to every request for the file.
void LetDown(const std::string& file, const std::string& how) {
    // Anything but "stall" means a refusal.
    const Fault fault = how == "stall" ? Fault::Stall() : Fault::Refuse();
    Content::Get().main.Faults().Add("/" + file, fault);
    Content::Get().spare.Faults().Add("/" + file, fault);
}

}  // namespace

void Content::Describe(engine::TypeBuilder<Content>& type) {
    // The reference is dropped, as scripts need just the setup done on first use.
    type.Function<[] { Get(); }>("Install")
        .Function<LetDown>("LetDown(file, how)")
        .Function<[] {
            Get().main.Faults().Clear();
            Get().spare.Faults().Clear();
        }>("Recover")
        .Function<[](const std::string& file) {
            return Get().main.CountRequests("/" + file) + Get().spare.CountRequests("/" + file);
        }>("CountRequests(file)")
        .Function<[](const std::string& file) { return engine::FileExists(SavedPath(file)); }>(
            "IsSaved(file)");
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
    // Packing comes first, because the servers publish the folder that it fills.
    InstallGame(std::string(Folder()) + "/game", packed);
    serve::ServeContent(main, packed / "content");
    serve::ServeContent(spare, packed / "content");
    AssetDefine::RemoteDownloadUrl() = main.Url("/");
    AssetDefine::RemoteSpareUrls() = {spare.Url()};
}

std::string Content::SavedPath(const std::string& file) {
    return AssetDefine::ExternalSDCardsPath() + file;
}

}  // namespace test
