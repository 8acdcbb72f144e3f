/*
 * Builds a material from a JSON object in two steps. The shader comes first, because the material
 * is made from it and its declarations decide how property values are read. The other members are
 * then walked and applied to that material. Both steps go through the import's Mistakes, which is
 * given the key being read.
 */
#include "engine/render/import/MaterialImporter.h"

#include <stdexcept>

#include "engine/content/AssetImport.h"
#include "engine/render/Material.h"
#include "engine/render/import/ReadValue.h"

namespace engine {
namespace {

Ref<Shader> ReadShader(AssetImport& import, const Json* name) {
    if (!name) throw std::invalid_argument("missing");
    // A built-in shader takes precedence over content of the same name.
    const auto builtIn = Shader::FindBuiltIn(name->AsText());
    return builtIn ? builtIn : import.Load<Shader>(name->AsText());
}

void ReadProperty(AssetImport& import, Material& material, PropertyId id, const Json& value) {
    // The declared type picks both the reader and the setter, so a material can set only what its
    // shader declares.
    const ShaderProperty* property = material.GetShader()->GetSource().FindProperty(id);
    if (!property) throw std::invalid_argument("the shader declares no such property");
    switch (property->type) {
        case PropertyType::Float: return material.SetFloat(id, ReadValue<float>(value));
        case PropertyType::Vector: return material.SetVector(id, ReadValue<Vector4>(value));
        case PropertyType::Color: return material.SetColor(id, ReadValue<Color>(value));
        case PropertyType::Texture:
        case PropertyType::Texture3D:
            return material.SetTexture(id, import.Load<Texture>(value.AsText()));
    }
}

}  // namespace

void MaterialImporter::Build(AssetImport& import) {
    Mistakes& mistakes = import.GetMistakes();
    Ref<Shader> shader;
    mistakes.At("shader", [&] { shader = ReadShader(import, m_Json.Find("shader")); });
    // Without a shader there is nothing to look properties up in, so no material is made.
    if (!shader) return;

    const auto material = import.Make<Material>(shader);
    mistakes.ForEachMember(m_Json, [&](const std::string& key, const Json& value) {
        if (key == "properties") {
            mistakes.ForEachMember(value, [&](const std::string& name, const Json& property) {
                ReadProperty(import, *material, name, property);
            });
        } else if (key == "keywords") {
            for (const Json& keyword : value.AsArray()) material->EnableKeyword(keyword.AsText());
        } else if (key == "renderQueue") {
            material->SetRenderQueue(ReadValue<int>(value));
        } else if (key != "shader") {
            // The shader member was read above and passes silently; a misspelt key such as
            // "keyword" ends up here.
            throw std::invalid_argument("unknown field");
        }
    });
}

}  // namespace engine
