#include "tools/pack/Pack.h"

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "tools/pack/BuildRecords.h"
#include "tools/pack/Bundler.h"
#include "tools/pack/Output.h"

namespace xgame::pack {
namespace {

using namespace engine;

void AddBundle(Output& output, const PackedBundle& bundle) {
    const BundleOptions& options = bundle.options;
    if (options.standalone) return output.AddToApp(options.file, bundle.bytes);
    output.AddToContent(options.file, bundle.bytes);
    if (options.shipped)
        output.AddToApp(JoinPath(Output::kBundleFolder, options.file), bundle.bytes);
}

}  // namespace

void Pack(const std::string& gamePath, const std::string& out) {
    Mistakes mistakes;
    const GameFolder game = GameFolder::Read(gamePath, mistakes);
    const std::vector<PackedBundle> bundles = PackBundles(game, mistakes);
    mistakes.ThrowIfAny();

    Output output;
    output.AddToApp(GameInfo::kFileName, game.info.ToJson().Dump(2));
    for (const SourceFile& file : game.appFiles) {
        output.AddToApp(file.name, ReadFile(JoinPath(game.path, file.path)));
    }
    for (const PackedBundle& bundle : bundles) AddBundle(output, bundle);
    AddBuildRecords(output, bundles);
    output.WriteTo(out);
}

}  // namespace xgame::pack
