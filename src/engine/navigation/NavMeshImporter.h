#pragma once

#include "engine/content/Importer.h"

namespace engine {

/// Reads a navigation mesh that the packer baked.
class NavMeshImporter final : public Importer {
public:
    void Decode(AssetFile file) override { m_Bytes = std::move(file.bytes); }
    void Build(AssetImport& import) override;

private:
    std::string m_Bytes;
};

}  // namespace engine
