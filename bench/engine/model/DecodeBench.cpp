/*
 * Times loading one model in two steps, a decode straight from a store and then the library load
 * that takes over the decoded importer, and holds the second step's share of the sum to a limit.
 * The model's bytes are read into a memory store beforehand, so no read of its file from disk is
 * timed. The materials bundle is opened before the first load and unloaded after the last.
 */
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/content/Archive.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/Bundle.h"
#include "engine/content/FileStore.h"
#include "engine/content/Importer.h"
#include "engine/model/ModelTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "support/Limits.h"

namespace engine {
namespace {

constexpr const char* kHero = "hero.glb";
/// Of loading the hero, the part that a background load leaves to the main thread.
constexpr double kMainShareLimit = 0.3;
constexpr int kWarmUps = 3;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Every file that the sample's hero needs but itself, loaded once, as a game's open bundles are.
Ref<Bundle> OpenMaterials() {
    std::map<std::string, std::string> files;
    for (const char* folder : {XGAME_CHARACTERS, XGAME_SAMPLE_WORLD}) {
        for (const std::string& path : ListTree(folder)) {
            if (ExtensionOf(path) == ".glb") continue;
            // Keyed by bare file name, and emplace keeps the first entry, so a name found in both
            // folders keeps the characters' bytes.
            files.emplace(FileNameOf(path), ReadFile(JoinPath(folder, path)));
        }
    }
    std::vector<Archive::Entry> entries;
    for (auto& [name, bytes] : files) entries.push_back({name, std::move(bytes)});
    const auto bundle = Bundle::OpenMemory("materials", Archive::Pack(entries));
    if (!bundle) return bundle;
    for (const std::string& name : bundle->GetAssetNames()) {
        if (ExtensionOf(name) == ".mat") bundle->Load(name);
    }
    return bundle;
}

struct LoadTimes {
    double decode = 0;
    double build = 0;
};

/// Loads the hero as a background load does: decoded apart, then built.
LoadTimes LoadHero(const std::shared_ptr<const FileStore>& store) {
    AssetLibrary library(store);
    // Made before the clock starts, so neither time includes it.
    auto importer = library.ImporterFor(kHero, TypeOf<SceneNode>());
    const auto start = Clock::now();
    importer->DecodeFrom(*store, kHero);
    const double decode = SecondsSince(start);
    const auto built = Clock::now();
    // The importer is moved into the load, so each call needs a new one.
    const bool isLoaded = !!library.Load(kHero, TypeOf<SceneNode>(), std::move(importer));
    // Read before Unload, which keeps the unloading out of the build time.
    const LoadTimes times{decode, SecondsSince(built)};
    library.Unload(true);
    if (!isLoaded) throw std::runtime_error("the hero did not load");
    return times;
}

/// The baseline is the whole load; the subject its part on the main thread.
void ModelDecode(benchmark::State& state) {
    RegisterModelTypes(TypeRegistry::Get());
    const auto materials = OpenMaterials();
    if (!materials) return state.SkipWithError("the materials did not load");
    const auto store = std::make_shared<MemoryStore>(
        MemoryStore::Files{{kHero, ReadFile(JoinPath(XGAME_CHARACTERS, kHero))}});
    for (int i = 0; i < kWarmUps; ++i) LoadHero(store);
    std::vector<double> shares;
    LoadTimes total;
    for (auto _ : state) {
        const LoadTimes times = LoadHero(store);
        state.SetIterationTime(times.decode + times.build);
        // A decode of 8 ms and a build of 2 ms give a share of 0.2, within the limit of 0.3.
        shares.push_back(times.build / (times.decode + times.build));
        total.decode += times.decode;
        total.build += times.build;
    }
    // Puts the median in the middle, so a few slow loads hardly move the checked share. Of four
    // shares it is the third smallest. The two counters below are means instead, so their ratio
    // can differ from it.
    std::ranges::nth_element(shares, shares.begin() + std::ssize(shares) / 2);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["decode_ms"] = 1e3 * total.decode / iterations;
    state.counters["build_ms"] = 1e3 * total.build / iterations;
    bench::CheckLimit(state, "mainShare", shares[shares.size() / 2], kMainShareLimit);
    materials->Unload(true);
}
BENCHMARK(ModelDecode)->Name("Model/Decode")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
