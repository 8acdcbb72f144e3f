#pragma once

#include "engine/content/Importer.h"

namespace engine {

/// Makes a mesh from JSON. docs/content.md gives the format.
class MeshImporter final : public JsonImporter {
public:
    void Build(AssetImport& import) override;
};

}  // namespace engine
