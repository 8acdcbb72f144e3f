#pragma once

#include "engine/content/Importer.h"

namespace engine {

/// Makes a material from JSON. docs/content.md gives the format.
class MaterialImporter final : public JsonImporter {
public:
    void Build(AssetImport& import) override;
};

}  // namespace engine
