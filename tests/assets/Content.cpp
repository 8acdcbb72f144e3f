#include "Content.h"

#include <filesystem>

#include "assets/AssetManager.h"
#include "assets/options/GameLoaderOptions.h"
#include "assets/records/XAssetsFiles.h"
#include "core/config/AssetDefine.h"
#include "core/config/LauncherMode.h"
#include "engine/base/Files.h"
#include "engine/content/Bundle.h"
#include "engine/content/GameInfo.h"
#include "engine/content/TextAsset.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/World.h"
#include "support/GameTest.h"
#include "support/Setup.h"
#include "tools/pack/Pack.h"
#include "tools/serve/ContentServer.h"

namespace test {
namespace {

using namespace xgame;
using namespace xgame::AssetManagement;
using serve::Fault;

std::shared_ptr<XAssetsFiles> ReadShippedList() {
    const auto bundle = engine::Bundle::OpenFile(AssetDefine::BuildinAssetPath() + "files");
    const auto text = bundle->Load<engine::TextAsset>(bundle->GetAssetNames().front());
    bundle->Unload(false);
    return XAssetsFiles::Decode(text->GetText());
}

/// Both servers do it to every request for the file.
void LetDown(const std::string& file, const std::string& how) {
    const Fault fault = how == "stall" ? Fault::Stall() : Fault::Refuse();
    Content::Get().main.Faults().Add("/" + file, fault);
    Content::Get().spare.Faults().Add("/" + file, fault);
}

}  // namespace

void Content::Describe(engine::TypeBuilder<Content>& type) {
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
    const std::string& app = GameTest::Current().app.Path();
    pack::Pack(std::string(Folder()) + "/game", packed.Path());
    std::filesystem::copy(packed / "app", app, std::filesystem::copy_options::recursive);
    engine::GameInfo::ReadFromApp(app).NameLayers();
    serve::ServeContent(main, packed / "content");
    serve::ServeContent(spare, packed / "content");
    AssetDefine::RemoteDownloadUrl() = main.Url("/");
    AssetDefine::RemoteSpareUrls() = {spare.Url()};

    LauncherMode::assetBundleMode = true;
    XAssetsFiles::s_CurrentAssets = XAssetsFiles::s_BuildingtAssets = ReadShippedList();
    const auto options = std::make_shared<GameLoaderOptions>();
    AssetManager::Instance().Initialize(options);
    options->InitLoaderOptions();
}

std::string Content::SavedPath(const std::string& file) {
    return AssetDefine::ExternalSDCardsPath() + file;
}

}  // namespace test
