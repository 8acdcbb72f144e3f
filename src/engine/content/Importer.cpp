/*
 * Maps file extensions to the importers that read them, and feeds an importer its file.
 * `RegisterImporter` fills one table for the whole program, which `FindImporter` and
 * `ImportedExtensions` read. `DecodeFrom` joins a file's bytes with the JSON of its settings file,
 * if there is one, before it calls the importer's own `Decode`.
 */
#include "engine/content/Importer.h"

#include <map>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/base/Paths.h"
#include "engine/base/Text.h"
#include "engine/content/FileStore.h"
#include "engine/content/Mistakes.h"

namespace engine {
namespace {

using Factories = std::map<std::string, ImporterFactory>;

/// Parsed JSON takes up to twenty times the memory of its text.
constexpr size_t kMaxJsonMegabytes = 8;

}  // namespace

void Importer::DecodeFrom(const FileStore& store, const std::string& name) {
    AssetFile file{.name = name, .bytes = store.Read(name)};
    const std::string settings = name + std::string(kSettingsExtension);
    // For "icon.png" this asks about "icon.png.import", which counts only if ".png" has an
    // importer and "icon.png" exists.
    if (IsSettingsFile(store, settings) && store.Contains(settings)) {
        Mistakes mistakes;
        // Run through `Mistakes` so that an error in the settings names the settings file and not
        // the asset.
        mistakes.At(settings, [&] { file.settings = Json::Parse(store.Read(settings)); });
        mistakes.ThrowIfAny();
    }
    Decode(std::move(file));
}

void JsonImporter::Decode(AssetFile file) {
    // The shift binds first: 8 << 20 is 8388608 bytes, and a file of exactly that size passes. The
    // check has to come before parsing, which is what takes the memory.
    if (file.bytes.size() > kMaxJsonMegabytes << 20) {
        throw std::runtime_error(Format("a file of this kind may hold {0} MB", kMaxJsonMegabytes));
    }
    m_Json = Json::Parse(file.bytes);
}

void RegisterImporter(std::string_view extension, ImporterFactory factory) {
    // Keys are in lower case, so ".PNG" and ".png" collide. The first registration stays when the
    // second throws.
    if (!Immortal<Factories>().emplace(ToLower(extension), factory).second) {
        throw std::logic_error(std::string(extension) + " has two importers");
    }
}

ImporterFactory FindImporter(std::string_view fileName) {
    const Factories& factories = Immortal<Factories>();
    const auto found = factories.find(ToLower(ExtensionOf(fileName)));
    return found != factories.end() ? found->second : nullptr;
}

std::vector<std::string> ImportedExtensions() {
    std::vector<std::string> extensions;
    // The map is sorted by key, which gives the promised order.
    for (const auto& entry : Immortal<Factories>()) extensions.push_back(entry.first);
    return extensions;
}

bool IsSettingsFile(const FileStore& store, std::string_view name) {
    const std::string_view subject = WithoutExtension(name);
    return name.ends_with(kSettingsExtension) && FindImporter(subject) && store.Contains(subject);
}

}  // namespace engine
