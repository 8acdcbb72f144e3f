/*
 * Lets a script install a packed test game as the running test's own app, start the launcher on it
 * and look at the requests its server received. A script changes files with Write and Remove, then
 * calls Install, which packs and copies them, and then Start. One TestGame holds both the files
 * and the server, so the replies and the request counts belong to the server that the installed
 * configuration points at.
 */
#include "LaunchedGame.h"

#include <filesystem>

#include "engine/base/Compression.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/content/GameInfo.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Application.h"
#include "engine/world/SceneNode.h"
#include "launcher/Launcher.h"
#include "support/GameTest.h"

namespace test {

void LaunchedGame::Describe(engine::TypeBuilder<LaunchedGame>& type) {
    type.Constructor<>()
        .Function<&LaunchedGame::SampleFile>("SampleFile(relative)")
        .Method<&LaunchedGame::Write>("Write(relative, bytes)")
        .Method<&LaunchedGame::Remove>("Remove(relative)")
        .Method<&LaunchedGame::Install>("Install(config)", std::string("{}"))
        .Method<&LaunchedGame::Start>("Start(checkUpdate)", true)
        .Method<&LaunchedGame::ReplyToVersion>("ReplyToVersion(text)")
        .Method<&LaunchedGame::CountRequests>("CountRequests(path)")
        .Method<&LaunchedGame::GetRequests>("Requests")
        .Property<&LaunchedGame::GetContentUrl>("contentUrl");
}

std::string LaunchedGame::SampleFile(const std::string& relative) {
    return engine::ReadFile(std::string(XGAME_SAMPLE) + "/" + relative);
}

void LaunchedGame::Remove(const std::string& relative) {
    // A folder goes with all it holds, and a path that does not exist is no error.
    std::filesystem::remove_all(m_Game.source / relative);
}

void LaunchedGame::Install(const std::string& config) {
    m_Game.Pack(engine::Json::Parse(config));
    const std::string& app = GameTest::Current().app.Path();
    // The packed files are laid over the app folder: files of the same name are replaced, and
    // others already there stay.
    std::filesystem::copy(m_Game.App(), app,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    // This reads the installed copy, so it has to follow the copying.
    const engine::GameInfo info = engine::GameInfo::ReadFromApp(app);
    info.NameLayers();
    engine::Application::s_Version = info.version;
}

xgame::Launcher& LaunchedGame::Start(bool checkUpdate) {
    auto& launcher = engine::SceneNode::Create("Launcher")->AddComponent<xgame::Launcher>();
    launcher.checkUpdate = checkUpdate;
    return launcher;
}

std::vector<std::string> LaunchedGame::GetRequests() const {
    std::vector<std::string> targets;
    for (const auto& request : m_Game.server.Requests()) targets.push_back(request.target);
    return targets;
}

void LaunchedGame::ReplyToVersion(const std::string& text) {
    // The order matters: backslashes are doubled, then the text is percent-encoded, then
    // compressed. A backslash followed by "n" becomes two backslashes and "n", which are encoded
    // as "%5C%5Cn".
    const std::string body =
        engine::ZlibCompress(engine::PercentEncode(engine::Replace(text, "\\", "\\\\")));
    // The handler is called after this method has returned, so it keeps its own copy of the body.
    m_Game.server.Route("/client/get_version", [body](const xgame::serve::HttpRequest&) {
        return xgame::serve::HttpResponse{.body = body};
    });
}

}  // namespace test
