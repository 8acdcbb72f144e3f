#pragma once

#include "engine/content/AssetImport.h"
#include "engine/content/Importer.h"
#include "engine/render/Shader.h"

namespace engine {

/// Makes a shader, which keeps the name that it declares instead of its file's.
class ShaderImporter final : public Importer {
public:
    void Decode(AssetFile file) override { m_Source = ShaderSource::Parse(file.bytes); }
    void Build(AssetImport& import) override {
        import.Make<Shader>(m_Source)->SetName(m_Source.name);
    }

private:
    ShaderSource m_Source;
};

}  // namespace engine
