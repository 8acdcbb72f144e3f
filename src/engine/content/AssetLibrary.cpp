/*
 * Imports a store's files on demand and keeps the results, one entry for each pair of file and
 * importer. `Load` looks the pair up and, failing that, has `Import` decode and build the file,
 * which may load further files in turn. The chain of nested imports and the list of kept templates
 * are shared by all libraries. What is still in use when a library lets go of it moves to that
 * list, where `DropUnused` looks again.
 */
#include "engine/content/AssetLibrary.h"

#include <algorithm>
#include <list>
#include <stdexcept>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/content/AssetImport.h"
#include "engine/content/MistakeReport.h"
#include "engine/content/TextAsset.h"

namespace engine {
namespace {

constexpr size_t kMaxChainLength = 32;

struct Libraries {
    std::vector<AssetLibrary*> all;
    /// Templates that have outlived their library's hold on them.
    std::list<ImportedFile> kept;
};

/// Marks a file as being imported, and so watches over the chain of files that refer to each other.
class ChainLink {
public:
    // Each check throws before the push, so the destructor, which does not run after a failed
    // constructor, has nothing to pop.
    ChainLink(const AssetLibrary& library, const std::string& file) : m_Id(&library, file) {
        if (const auto failure = m_Chain.failures.find(m_Id); failure != m_Chain.failures.end()) {
            throw std::runtime_error(failure->second);
        }
        if (std::ranges::find(m_Chain.files, m_Id) != m_Chain.files.end()) {
            throw ChainMistake("files may not refer to each other in a circle", file);
        }
        if (m_Chain.files.size() == kMaxChainLength) {
            throw ChainMistake("too long a chain of files refers to it");
        }
        m_Chain.files.push_back(m_Id);
    }

    // Links end in the reverse order of their making, so the last entry is this one. Failures last
    // until the outermost import ends; a later load tries a bad file again.
    ~ChainLink() {
        m_Chain.files.pop_back();
        if (m_Chain.files.empty()) m_Chain.failures.clear();
    }

    /// A bad file is tried once, however often the files above it name it.
    void NoteFailure(const char* what) { m_Chain.failures[m_Id] = what; }

private:
    using Id = std::pair<const AssetLibrary*, std::string>;
    struct Chain {
        std::vector<Id> files;
        std::map<Id, std::string> failures;
    };

    Id m_Id;
    Chain& m_Chain = Immortal<Chain>();
};

/// Takes over the file's templates for as long as they are used.
void Keep(ImportedFile file) {
    file.ReleaseAssets();
    if (!file.IsUsed()) return file.Destroy();
    Immortal<Libraries>().kept.push_back(std::move(file));
}

}  // namespace

// Splits at the first '#': "a.png#b#c" gives the file "a.png" and the part "b#c". Without one,
// `find` gives npos and the whole name is the file.
AssetName::AssetName(std::string_view name) : file(name.substr(0, name.find('#'))) {
    if (file.size() < name.size()) part = name.substr(file.size() + 1);
}

bool AssetLibrary::DropUnused() {
    auto& libraries = Immortal<Libraries>();
    std::list<ImportedFile> unused;
    const auto takeIfUnused = [&](ImportedFile& file) {
        if (file.IsUsed()) return false;
        unused.push_back(std::move(file));
        return true;
    };
    libraries.kept.remove_if(takeIfUnused);
    for (AssetLibrary* library : libraries.all) {
        auto& files = library->m_Files;
        for (auto entry = files.begin(); entry != files.end();) {
            entry = takeIfUnused(entry->second) ? files.erase(entry) : std::next(entry);
        }
    }
    // This waits until both walks are over, because `Keep` may append to the list walked above.
    // The moved-from entries stay in `unused`, so the result still holds.
    for (ImportedFile& file : unused) Keep(std::move(file));
    return !unused.empty();
}

AssetLibrary::AssetLibrary(std::shared_ptr<const FileStore> store) : m_Store(std::move(store)) {
    Immortal<Libraries>().all.push_back(this);
}

AssetLibrary::~AssetLibrary() {
    std::erase(Immortal<Libraries>().all, this);
    Unload(false);
}

Ref<Object> AssetLibrary::Load(std::string_view name, const TypeInfo& type,
                               std::unique_ptr<Importer> decoded) {
    const auto [file, part] = AssetName(name);
    const Key key = KeyOf(file, type);
    if (const auto known = m_Files.find(key); known != m_Files.end()) {
        if (known->second.IsWhole()) return known->second.Find(part, type);
        // The old entry has to go, or `emplace` below would leave it in place and drop the new
        // import.
        Keep(std::move(m_Files.extract(known).mapped()));
    }
    if (!m_Store->Contains(file)) return nullptr;
    // `Import` runs before the insertion, so a failed import leaves no entry behind.
    return m_Files.emplace(key, Import(key, std::move(decoded))).first->second.Find(part, type);
}

std::unique_ptr<Importer> AssetLibrary::ImporterFor(std::string_view name,
                                                    const TypeInfo& type) const {
    const Key key = KeyOf(AssetName(name).file, type);
    return Contains(name) && !m_Files.contains(key) ? key.second() : nullptr;
}

const ImportedFile* AssetLibrary::FindImported(const std::string& file) const {
    const auto found = m_Files.find(KeyOf(file, TypeOf<Object>()));
    return found != m_Files.end() ? &found->second : nullptr;
}

void AssetLibrary::Unload(bool destroyObjects) {
    for (auto& [key, file] : std::exchange(m_Files, {})) {
        destroyObjects ? file.Destroy() : Keep(std::move(file));
    }
}

// A ".asset" file asked for as a `TextAsset` gets the text importer, and otherwise its own, so it
// can have two entries. A file without a registered importer is read as text whatever the type.
AssetLibrary::Key AssetLibrary::KeyOf(const std::string& file, const TypeInfo& type) {
    const ImporterFactory own = &type == &TypeOf<TextAsset>() ? nullptr : FindImporter(file);
    return {file, own ? own : MakeImporter<TextImporter>};
}

ImportedFile AssetLibrary::Import(const Key& key, std::unique_ptr<Importer> decoded) {
    const auto& [name, makeImporter] = key;
    ChainLink link(*this, name);
    ImportedFile file(name);
    try {
        if (!decoded) {
            decoded = makeImporter();
            decoded->DecodeFrom(*m_Store, name);
        }
        Build(file, std::move(decoded));
    } catch (const std::exception& error) {
        // Noted before the rethrow, so that another file in this chain that names the bad one gets
        // the same message without a second import.
        link.NoteFailure(error.what());
        file.Destroy();
        throw;
    }
    file.Seal();
    return file;
}

void AssetLibrary::Build(ImportedFile& file, std::unique_ptr<Importer> importer) {
    AssetImport import(*this, file);
    import.GetMistakes().At("", [&] { importer->Build(import); });
    import.GetMistakes().ThrowIfAny();
}

}  // namespace engine
