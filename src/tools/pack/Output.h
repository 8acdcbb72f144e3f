#pragma once

#include <map>
#include <string>
#include <string_view>

namespace xgame::pack {

/// The files of a packed game, gathered before any is written.
class Output {
public:
    /// Where the bundles and their records lie among the app's files.
    static constexpr std::string_view kBundleFolder = "A_AssetBundles";

    /// Each throws when the path is taken.
    void AddToApp(std::string_view path, std::string bytes);
    void AddToContent(std::string_view path, std::string bytes);

    /// Replaces "app" and "content" in `folder`. Refuses to remove any that it did not write.
    void WriteTo(const std::string& folder) const;

private:
    void Add(const std::string& path, std::string bytes);

    std::map<std::string, std::string> m_Files;
};

}  // namespace xgame::pack
