#pragma once

#include <string>

#include "engine/content/Importer.h"

namespace engine {

/// Makes a font of a TrueType or OpenType file; of a collection it takes the first face.
class FontImporter final : public Importer {
public:
    /// Registers the extensions, and the default font as a built-in resource.
    static void Register();

    void Decode(AssetFile file) override { m_Bytes = std::move(file.bytes); }
    void Build(AssetImport& import) override;

private:
    std::string m_Bytes;
};

}  // namespace engine
