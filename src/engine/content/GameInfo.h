#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Json.h"

namespace engine {

/// A game's identity and layers: what "game.json" tells the client.
struct GameInfo {
    static constexpr std::string_view kFileName = "game.json";

    /// Reads the app's copy; the defaults if it has none. Throws when it is bad.
    static GameInfo ReadFromApp(std::string_view appFolder);

    /// Throws on an unknown key or a bad value.
    void ReadMember(const std::string& key, const Json& value);
    Json ToJson() const;

    /// Gives the world's layers their names, which templates use.
    void NameLayers() const;

    std::string name;
    std::string identifier;
    std::string version = "1.0.0";
    std::vector<std::pair<std::string, int>> layers;
};

}  // namespace engine
