#include "assets/AssetTypes.h"
#include "assets/records/XAssetsFiles.h"
#include "engine/base/Md5.h"
#include "engine/script/TypeRegistry.h"
#include "support/Compare.h"

namespace {

using xgame::XAssetsFiles;

constexpr int kLong = 100'000;
constexpr int kShort = 1'000;

std::string MakeList(int count) {
    XAssetsFiles list;
    for (int i = 0; i < count; ++i) {
        auto& file = *list.p_AllFiles.emplace_back(std::make_shared<XAssetsFiles::FileStruct>());
        file.md5 = engine::Md5::Of(std::to_string(i));
        file.path = "02/" + file.md5 + ".asset";
    }
    return list.Encode();
}

/// One long list against as many entries in short ones. Linear growth keeps the ratio near 1; the
/// limit leaves room for the processor's caches.
void DecodeFileList(benchmark::State& state) {
    xgame::RegisterAssetTypes(engine::TypeRegistry::Get());
    const std::string longList = MakeList(kLong);
    const std::string shortList = MakeList(kShort);
    const auto decodeShortOnes = [&] {
        for (int i = 0; i < kLong / kShort; ++i) XAssetsFiles::Decode(shortList);
    };
    bench::Compare(state, 2, [&] { XAssetsFiles::Decode(longList); }, decodeShortOnes, kLong);
}

BENCHMARK(DecodeFileList)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
