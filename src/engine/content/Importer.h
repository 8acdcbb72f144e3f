#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace engine {

class AssetImport;
class FileStore;

/// The settings of "icon.png" are the JSON in "icon.png.import".
inline constexpr std::string_view kSettingsExtension = ".import";

/// A file that assets are made from.
struct AssetFile {
    std::string name;
    std::string bytes;
    /// Null when the file has none.
    Json settings;
};

/// Turns one file into objects. Each file gets an importer of its own, so `Decode` can leave its
/// results in fields for `Build`. Both throw when the file is bad; the caller adds its name.
class Importer {
public:
    virtual ~Importer() = default;

    /// The slow part. It may run on any thread, so it touches no engine object.
    virtual void Decode(AssetFile file) = 0;

    /// Makes the objects, on the main thread. The packer runs this too, without any device.
    virtual void Build(AssetImport& import) = 0;

    /// Reads a file and its settings from `store`, and decodes them.
    void DecodeFrom(const FileStore& store, const std::string& name);
};

/// The base of importers whose files are JSON.
class JsonImporter : public Importer {
public:
    void Decode(AssetFile file) final;

protected:
    Json m_Json;
};

using ImporterFactory = std::unique_ptr<Importer> (*)();

template <class T>
std::unique_ptr<Importer> MakeImporter() {
    return std::make_unique<T>();
}

/// Names the importer for an extension such as ".png". Called where a folder registers its types.
void RegisterImporter(std::string_view extension, ImporterFactory factory);

template <class T>
void RegisterImporter(std::string_view extension) {
    RegisterImporter(extension, MakeImporter<T>);
}

/// The factory for this file's extension, in whichever case, or null.
ImporterFactory FindImporter(std::string_view fileName);

/// In alphabetical order.
std::vector<std::string> ImportedExtensions();

/// Whether `name` holds the settings of another file in `store`.
bool IsSettingsFile(const FileStore& store, std::string_view name);

}  // namespace engine
