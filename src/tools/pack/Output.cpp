/*
 * Gathers a packed game's files in memory, then writes them in one go. Both public adders put
 * their tree's name before the path and share one map, so a clash shows up before anything on disk
 * changes. The write clears both trees first, which leaves no file from an earlier run.
 */
#include "tools/pack/Output.h"

#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"

namespace xgame::pack {
namespace {

using namespace engine;

constexpr std::string_view kApp = "app";
constexpr std::string_view kContent = "content";
constexpr std::string_view kMarker = ".xgame-pack";

}  // namespace

void Output::AddToApp(std::string_view path, std::string bytes) {
    Add(JoinPath(kApp, path), std::move(bytes));
}

void Output::AddToContent(std::string_view path, std::string bytes) {
    Add(JoinPath(kContent, path), std::move(bytes));
}

void Output::Add(const std::string& path, std::string bytes) {
    if (!m_Files.emplace(path, std::move(bytes)).second) {
        throw std::runtime_error("something else is also written to " + path);
    }
}

void Output::WriteTo(const std::string& folder) const {
    const std::string marker = JoinPath(folder, kMarker);
    const std::string trees[] = {JoinPath(folder, kApp), JoinPath(folder, kContent)};
    for (const std::string& tree : trees) {
        if (!FileExists(marker) && !ListTree(tree).empty()) {
            throw std::runtime_error(tree + " holds files that xgame-pack did not write");
        }
    }
    // Written before the trees are removed, so a run that stops halfway leaves the marker and the
    // next one may replace what remains.
    WriteFile(marker, "xgame-pack replaces app/ and content/ here each time it runs.\n");
    for (const std::string& tree : trees) {
        RemoveTree(tree);
        MakeFolders(tree);
    }
    for (const auto& [path, bytes] : m_Files) WriteFile(JoinPath(folder, path), bytes);
}

}  // namespace xgame::pack
