/*
 * Turns a game folder into the finished output in stages: read, bundle, gather, write, sum up. The
 * first two collect mistakes in one shared list, which is checked before any output is gathered.
 * The `Output` then rejects paths that clash, and `out` is not touched until its `WriteTo` runs.
 */
#include "tools/pack/Pack.h"

#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "tools/pack/BuildRecords.h"
#include "tools/pack/Bundler.h"
#include "tools/pack/MistakeLines.h"
#include "tools/pack/Output.h"

namespace xgame::pack {
namespace {

using namespace engine;

// A standalone bundle goes to the app alone. Any other goes to the content, and a shipped one is
// also copied into the app's bundle folder, so its bytes are held twice.
void AddBundle(Output& output, const PackedBundle& bundle) {
    const BundleOptions& options = bundle.options;
    if (options.standalone) return output.AddToApp(options.file, bundle.bytes);
    output.AddToContent(options.file, bundle.bytes);
    if (options.shipped)
        output.AddToApp(JoinPath(Output::kBundleFolder, options.file), bundle.bytes);
}

std::string Summary(const GameInfo& info, const std::vector<PackedBundle>& bundles) {
    constexpr double kBytesPerMegabyte = 1 << 20;
    size_t scripts = 0, assets = 0, shipped = 0, bytes = 0;
    for (const PackedBundle& bundle : bundles) {
        (bundle.holdsScripts ? scripts : assets) += bundle.assetNames.size();
        // Adds 0 or 1 per bundle: one that is both shipped and standalone still counts once.
        shipped += bundle.options.shipped || bundle.options.standalone;
        bytes += bundle.bytes.size();
    }
    // Gives "1 script", but "0 scripts" and "2 scripts".
    const auto count = [](size_t number, const char* what) {
        return Format("{0} {1}{2}", number, what, number == 1 ? "" : "s");
    };
    return Format("Packed {0} {1}: {2} and {3} in {4} of {5:F1} MB, {6} shipped with the app",
                  info.name, info.version, count(scripts, "script"), count(assets, "asset"),
                  count(bundles.size(), "bundle"), static_cast<double>(bytes) / kBytesPerMegabyte,
                  shipped);
}

}  // namespace

std::string Pack(const std::string& gamePath, const std::string& out) {
    Mistakes mistakes;
    const GameFolder game = GameFolder::Read(gamePath, mistakes);
    const std::vector<PackedBundle> bundles = PackBundles(game, mistakes);
    if (!mistakes.IsEmpty())
        // Every file is loaded in its own right, so what only follows from another file's
        // mistake is left out.
        throw std::runtime_error(AddLineNumbers(mistakes.ToStringOfOwn(), gamePath));

    Output output;
    output.AddToApp(GameInfo::kFileName, game.info.ToJson().Dump(2));
    for (const SourceFile& file : game.appFiles) {
        output.AddToApp(file.name, ReadFile(JoinPath(game.path, file.path)));
    }
    for (const PackedBundle& bundle : bundles) AddBundle(output, bundle);
    AddBuildRecords(output, bundles);
    output.WriteTo(out);
    return Summary(game.info, bundles);
}

}  // namespace xgame::pack
