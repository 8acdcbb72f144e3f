#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace xgame {

/// The names of the assets that have been asked for, in record mode.
struct AssetsRecord {
    void Record(const std::string& assetName) {
        if (std::ranges::count(assets, assetName) == 0) assets.insert(assets.begin(), assetName);
    }

    /// Made when the first asset is recorded.
    static inline std::unique_ptr<AssetsRecord> s_CurrentRecord;

    /// The latest first.
    std::vector<std::string> assets;
};

}  // namespace xgame
