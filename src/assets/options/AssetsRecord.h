#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace xgame {

/// The names of the assets that have been asked for, in record mode.
struct AssetsRecord {
    void Record(const std::string& assetName) {
        if (std::ranges::count(p_Assets, assetName) == 0)
            p_Assets.insert(p_Assets.begin(), assetName);
    }

    /// Made when the first asset is recorded.
    static inline std::unique_ptr<AssetsRecord> s_CurrentRecord;

    /// The latest first.
    std::vector<std::string> p_Assets;
};

}  // namespace xgame
