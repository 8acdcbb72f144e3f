#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/script/Describable.h"
#include "support/TempFolder.h"
#include "tools/serve/HttpServer.h"

namespace test {

/// The game beside this file, with the sample's loading screen and alert box: shipped as the app,
/// and published on a content server and its spare, whose build a test can change.
class UpdateGame {
public:
    static void Describe(engine::TypeBuilder<UpdateGame>& type);
    static UpdateGame& Get();

    /// Ships and publishes the game with `config` as its "default.xcfg".
    static void Install(const std::string& config);
    /// Publishes a build in which these files of the game folder have this content.
    static void Publish(const std::map<std::string, std::string>& changes);

    static std::string ReadPublished(const std::string& file);
    /// Puts a file among those published, as it stands.
    static void Serve(const std::string& file, const std::string& bytes);
    /// Publishes this JSON as the build's file list, and its digest in the version record.
    static void ServeList(const std::string& json);

    /// Both servers do it to the next `times` requests for the file (-1: all).
    static void LetDown(const std::string& file, const std::string& how, int times);
    static void Recover();
    /// The targets asked for, of both servers, oldest first.
    static std::vector<std::string> Requests();

    /// In the folder of downloaded bundles.
    static std::string ReadSaved(const std::string& file);
    static void WriteSaved(const std::string& file, const std::string& bytes);
    static bool IsSaved(const std::string& file);
    /// Makes a folder of downloaded bundles a link to a new folder outside storage, and returns
    /// that; `isLinked` false takes the link away.
    static std::string LinkSaved(const std::string& folder, bool isLinked);
    static std::string ReadFile(const std::string& path);

    TempFolder game;
    TempFolder outside;
    TempFolder packed;
    xgame::serve::HttpServer main;
    xgame::serve::HttpServer spare;
};

}  // namespace test
