/*
 * Measures how fast a file list decodes, in two ways. Decoding one long list is set against
 * decoding the same number of entries in short lists, which exposes growth worse than linear, and
 * against nlohmann's parser filling the same records. The three works take turns in each
 * iteration, and the ratios of their medians are held to limits.
 */
#include <nlohmann/json.hpp>

#include "assets/AssetTypes.h"
#include "assets/records/XAssetsFiles.h"
#include "engine/base/Md5.h"
#include "engine/base/Paths.h"
#include "engine/script/TypeRegistry.h"
#include "support/Compare.h"
#include "support/Limits.h"

namespace {

using xgame::XAssetsFiles;

constexpr int kLong = 100'000;
constexpr int kShort = 1'000;
/// Linear growth keeps the long list's time near that of as many entries in short ones; the limit
/// leaves room for the processor's caches.
constexpr double kGrowthLimit = 2;
/// Against a general JSON library that fills the same records.
constexpr double kYardstickLimit = 1.5;

// Each path contains the digest of its index, so paths do not repeat; a repeated path would be
// rejected when the list is decoded with nlohmann.
std::string MakeList(int count) {
    XAssetsFiles list;
    for (int i = 0; i < count; ++i) {
        auto& file = *list.allFiles.emplace_back(std::make_shared<XAssetsFiles::FileStruct>());
        file.md5 = engine::Md5::Of(std::to_string(i));
        file.path = "02/" + file.md5 + ".asset";
    }
    return list.Encode();
}

/// The same records, and the same checks of their paths, by way of nlohmann's parser.
XAssetsFiles DecodeWithNlohmann(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    XAssetsFiles list;
    list.fileCount = json.value("p_FileCount", 0);
    for (const nlohmann::json& entry : json.at("p_AllFiles")) {
        auto file = std::make_shared<XAssetsFiles::FileStruct>();
        file->path = entry.value("path", "");
        file->md5 = entry.value("md5", "");
        file->size = entry.value("size", 0);
        // The default's type decides the type that value() returns, hence the explicit int8_t.
        file->tag = entry.value("tag", std::int8_t{-1});
        file->priority = entry.value("priority", std::int8_t{-1});
        file->options = static_cast<XAssetsFiles::FileOptions>(entry.value("options", 0));
        // The path is checked before it is inserted, and emplace reports a duplicate through its
        // second result. The map takes a copy of the pointer, so map and list share one record and
        // the move below is harmless.
        if (!engine::IsSafeRelativePath(file->path) ||
            !list.allFilesMap.emplace(file->path, file).second) {
            throw std::runtime_error("bad path in the file list: " + file->path);
        }
        list.allFiles.push_back(std::move(file));
    }
    return list;
}

void DecodeFileList(benchmark::State& state) {
    xgame::RegisterAssetTypes(engine::TypeRegistry::Get());
    const std::string longList = MakeList(kLong);
    const std::string shortList = MakeList(kShort);
    const bench::Turns turns =
        bench::TakeTurns(state, {[&] { XAssetsFiles::Decode(longList); },
                                 [&] {
                                     // 100'000 / 1'000 makes 100 decodes, the same number of
                                     // entries as the long list.
                                     for (int i = 0; i < kLong / kShort; ++i)
                                         XAssetsFiles::Decode(shortList);
                                 },
                                 [&] { benchmark::DoNotOptimize(DecodeWithNlohmann(longList)); }});
    const auto megabytesPerSecond = [&](size_t work) {
        // Bytes per nanosecond times 1000 gives megabytes per second: 10,000,000 bytes in
        // 50,000,000 ns is 0.2, or 200 MB/s.
        return static_cast<double>(longList.size()) / turns.Median(work) * 1e3;
    };
    // Works are numbered in the order given above: 0 the long list, 1 the short ones, 2 nlohmann.
    // A growth of 1 would be perfectly linear.
    bench::CheckLimit(state, "growth", turns.MedianRatio(0, 1), kGrowthLimit);
    bench::CheckLimit(state, "to_nlohmann", turns.MedianRatio(0, 2), kYardstickLimit);
    state.counters["MB_per_s"] = megabytesPerSecond(0);
    state.counters["nlohmann_MB_per_s"] = megabytesPerSecond(2);
}

BENCHMARK(DecodeFileList)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
