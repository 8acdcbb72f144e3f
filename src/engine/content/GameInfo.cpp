/*
 * Reads a game's settings from JSON, writes them back and applies its layer names. `ReadFromApp`
 * passes each member to `ReadMember`, and mistakes are gathered and thrown together at the end.
 */
#include "engine/content/GameInfo.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/content/Mistakes.h"
#include "engine/world/Layers.h"

namespace engine {
namespace {

std::vector<std::pair<std::string, int>> ReadLayers(const Json& json) {
    std::vector<std::pair<std::string, int>> layers;
    Mistakes mistakes;
    mistakes.ForEachMember(json, [&](const std::string& name, const Json& value) {
        // Kept as 64 bits until the range is checked, since the list stores an `int` and a huge
        // number could otherwise wrap into range.
        const int64_t layer = value.AsInteger();
        if (layer < 0 || layer >= Layers::kCount) {
            throw std::runtime_error(Format("expected 0 to {0}", Layers::kCount - 1));
        }
        // Two names may not share a number: in {"walls": 3, "doors": 3} the second is a mistake.
        if (std::ranges::count(layers, layer, &std::pair<std::string, int>::second) > 0) {
            throw std::runtime_error("that layer has a name already");
        }
        layers.emplace_back(name, layer);
    });
    mistakes.ThrowIfAny();
    return layers;
}

}  // namespace

GameInfo GameInfo::ReadFromApp(std::string_view appFolder) {
    GameInfo info;
    const std::string path = JoinPath(appFolder, kFileName);
    // Without a file the result has empty names, no layers and version "1.0.0".
    if (!FileExists(path)) return info;
    Mistakes mistakes;
    mistakes.At(path, [&] {
        mistakes.ForEachMember(Json::Parse(ReadFile(path)),
                               [&](auto& key, auto& value) { info.ReadMember(key, value); });
    });
    mistakes.ThrowIfAny();
    return info;
}

void GameInfo::ReadMember(const std::string& key, const Json& value) {
    if (key == "name") {
        name = value.AsText();
    } else if (key == "identifier") {
        identifier = value.AsText();
    } else if (key == "version") {
        version = value.AsText();
    } else if (key == "layers") {
        // `ReadLayers` throws before the assignment, so a bad list leaves the old layers as they
        // were.
        layers = ReadLayers(value);
    } else {
        throw std::runtime_error("a game has no such setting");
    }
}

// These keys have to match those that `ReadMember` accepts, as it throws on any other.
Json GameInfo::ToJson() const {
    return Json::Object{{"name", name},
                        {"identifier", identifier},
                        {"version", version},
                        {"layers", Json::Object(layers.begin(), layers.end())}};
}

void GameInfo::NameLayers() const {
    for (const auto& [layerName, layer] : layers) Layers::SetName(layer, layerName);
}

}  // namespace engine
