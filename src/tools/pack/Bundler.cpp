/*
 * Checks a game's sources by loading them and packs each bundle into an archive. PackBundles first
 * enters the files in SourceStores, then takes the bundles in turn: AddMadeFiles bakes navigation
 * meshes into the store, PackBundle loads the assets and collects their references, and
 * FreeImportedAssets clears the memory. When all are done, FlattenDependencies extends the direct
 * needs to the indirect ones. Errors in single files are gathered in Mistakes and the run goes on,
 * but from the first one no further bundle gets any bytes.
 */
#include "tools/pack/Bundler.h"

#include <map>
#include <set>
#include <stdexcept>

#include "engine/base/Compression.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/base/Reaper.h"
#include "engine/base/Text.h"
#include "engine/content/Archive.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateImporter.h"
#include "tools/pack/NavigationBake.h"
#include "tools/pack/ScriptCheck.h"

namespace xgame::pack {
namespace {

using namespace engine;

/// The source files of bundles whose assets share one set of names.
class SourceStore final : public FileStore {
public:
    explicit SourceStore(std::string game) : m_Game(std::move(game)) {}

    // The first file keeps a disputed name. The error quotes that file's path, because the
    // caller's At already gives the path of the second.
    void Add(const SourceFile& file, int bundle) {
        if (engine::Contains(file.name, "#")) throw std::runtime_error("a name may not hold \"#\"");
        const auto [entry, isNew] = m_Files.emplace(file.name, Source{file.path, bundle});
        if (!isNew) throw std::runtime_error(entry->second.path + " has the same name");
    }

    /// A file that the packer has made.
    void AddMade(const MadeFile& file, int bundle) {
        // The empty path tells Read to return the stored bytes. An existing name would be left as
        // it is, so the name must be new; BakeNavigation checks that beforehand.
        m_Files.emplace(file.name, Source{"", bundle, file.bytes});
    }

    int BundleOf(const std::string& name) const { return m_Files.at(name).bundle; }

    bool Contains(std::string_view name) const override { return m_Files.contains(name); }
    std::string Read(std::string_view name) const override {
        const Source& source = m_Files.at(std::string(name));
        return source.path.empty() ? source.bytes : ReadFile(JoinPath(m_Game, source.path));
    }

private:
    struct Source {
        std::string path;
        int bundle = 0;
        std::string bytes;
    };

    std::string m_Game;
    std::map<std::string, Source, std::less<>> m_Files;
};

/// Keeps the packer's memory at about one bundle's worth.
void FreeImportedAssets() {
    Reaper& reaper = Reaper::Get();
    // A freed asset may have held the last reference to another, so the passes repeat until there
    // is nothing left to drop or free.
    while (AssetLibrary::DropUnused() || reaper.HasWork()) {
        reaper.EndDoomed();
        reaper.FreeBuried();
    }
}

/// Loads the file, and returns the files that it refers to.
std::set<std::string> CheckAsset(AssetLibrary& library, const std::string& name) {
    if (!FindImporter(name)) {
        throw std::runtime_error("no kind of asset has this extension; those known are " +
                                 Join(ImportedExtensions(), " "));
    }
    library.Load(name, TypeOf<Object>());
    return library.FindImported(name)->GetReferences();
}

void CheckResources(const GameFolder& game, Mistakes& mistakes) {
    const std::string prefix = Format("{0}/", Resources::kFolderName);
    for (const SourceFile& file : game.appFiles) {
        if (!file.name.starts_with(prefix)) continue;
        mistakes.At(file.path,
                    [&] { Resources::Import(file.name.substr(prefix.size()), TypeOf<Object>()); });
    }
}

/// Its `dependencies` are only the direct ones. The files in `failed` are not loaded again, since
/// their mistakes are known.
PackedBundle PackBundle(const BundlePlan& plan, const std::shared_ptr<SourceStore>& sources,
                        const std::set<std::string>& failed, Mistakes& mistakes) {
    PackedBundle bundle{.options = plan.options, .holdsScripts = plan.holdsScripts};
    AssetLibrary library(sources);
    std::vector<Archive::Entry> entries;
    for (const SourceFile& file : plan.files) {
        if (plan.holdsScripts && sources->Contains(file.name)) {
            // Lua's complaint names the file and the line itself.
            mistakes.At("", [&] { CompileScript(sources->Read(file.name), file.path); });
        }
        mistakes.At(file.path, [&] {
            // A name with "#" was refused by SourceStore::Add, and its mistake is noted already.
            if (!sources->Contains(file.name)) return;
            entries.push_back({file.name, sources->Read(file.name)});
            // Settings files travel in the archive, but are neither listed as assets nor loaded
            // here.
            if (IsSettingsFile(*sources, file.name)) return;
            bundle.assetNames.push_back(file.name);
            if (plan.holdsScripts || failed.contains(file.name)) return;
            for (const std::string& other : CheckAsset(library, file.name)) {
                // This can repeat a bundle and can name the bundle itself; FlattenDependencies
                // removes both.
                bundle.dependencies.push_back(sources->BundleOf(other));
            }
        });
    }
    // One mistake in the run, even in an earlier bundle, leaves the bytes empty and the checksum
    // that of empty data. The result is of use only if `mistakes` is empty at the end.
    if (mistakes.IsEmpty()) bundle.bytes = Archive::Pack(entries);
    bundle.crc = Crc32(bundle.bytes);
    return bundle;
}

/// Adds the files that the packer makes for a bundle's scenes, and notes in `failed` the scenes
/// that could not be baked: baking loads them, so their mistakes are noted already, and what
/// misses the mesh that was not made is only a consequence.
BundlePlan AddMadeFiles(BundlePlan plan, const std::shared_ptr<SourceStore>& sources, int bundle,
                        std::set<std::string>& failed, Mistakes& mistakes) {
    // Loops over a copy, because the body appends to plan.files and could move its elements.
    for (const SourceFile& file : std::vector(plan.files)) {
        if (!IsSceneFile(file.name) || !sources->Contains(file.name)) continue;
        mistakes.At(file.path, [&] {
            try {
                if (const auto made = BakeNavigation(sources, file.name)) {
                    sources->AddMade(*made, bundle);
                    plan.files.push_back({made->name, made->name});
                }
            } catch (const std::exception&) {
                failed.insert(file.name);
                throw;
            }
        });
        FreeImportedAssets();
    }
    return plan;
}

// Follows each bundle's needs with a stack, where `reached` stops repeats and cycles. If 0 needs
// 1, 1 needs 2 and 2 needs 0, bundle 0 opens 1, then 2, then meets itself and ends with 1 and 2.
// The lists are replaced in place, which changes nothing for later bundles: a walk through a
// finished list reaches the same ones. The set leaves the indices sorted.
void FlattenDependencies(std::vector<PackedBundle>& bundles) {
    for (int index = 0; index < std::ssize(bundles); ++index) {
        std::set<int> reached;
        for (std::vector<int> open = bundles[index].dependencies; !open.empty();) {
            const int next = open.back();
            open.pop_back();
            if (next == index || !reached.insert(next).second) continue;
            open.insert(open.end(), bundles[next].dependencies.begin(),
                        bundles[next].dependencies.end());
        }
        bundles[index].dependencies.assign(reached.begin(), reached.end());
    }
}

}  // namespace

std::vector<PackedBundle> PackBundles(const GameFolder& game, Mistakes& mistakes) {
    game.info.NameLayers();
    Resources::SetAppFolder(JoinPath(game.path, GameFolder::kAppFolder));
    CheckResources(game, mistakes);

    const auto shared = std::make_shared<SourceStore>(game.path);
    std::vector<std::shared_ptr<SourceStore>> sources;
    // The files of all bundles are entered before the first asset of a bundle is loaded, because
    // an asset may refer to a file in a later bundle. `index` is the bundle's position in the
    // game, which BundleOf gives back.
    for (const BundlePlan& plan : game.bundles) {
        const int index = static_cast<int>(sources.size());
        // A store of its own lets names repeat those of other bundles, and keeps references from
        // reaching outside the bundle.
        const bool isApart = plan.holdsScripts || plan.options.standalone;
        sources.push_back(isApart ? std::make_shared<SourceStore>(game.path) : shared);
        for (const SourceFile& file : plan.files) {
            mistakes.At(file.path, [&] { sources.back()->Add(file, index); });
        }
    }

    std::vector<PackedBundle> bundles;
    std::set<std::string> failed;
    for (size_t i = 0; i < game.bundles.size(); ++i) {
        const int index = static_cast<int>(i);
        const BundlePlan plan = AddMadeFiles(game.bundles[i], sources[i], index, failed, mistakes);
        bundles.push_back(PackBundle(plan, sources[i], failed, mistakes));
        FreeImportedAssets();
    }
    FlattenDependencies(bundles);
    return bundles;
}

}  // namespace xgame::pack
