#include "engine/content/TemplateImporter.h"

#include <stdexcept>

#include "engine/content/AssetImport.h"
#include "engine/content/TemplateBuilder.h"

namespace engine {

void TemplateImporter::Build(AssetImport& import) {
    TemplateBuilder(import).Build(m_Json);
}

namespace {

constexpr std::string_view kLightingType = "SceneLighting";

/// The scene's fog, ambient colour and lightmaps become the fields of a component on a node of
/// their own, which applies them when the scene is loaded. The node comes first, so that what
/// the other nodes read of the lighting as they wake is the scene's own.
void AddLighting(const Json& lighting, Json::Array& nodes) {
    Json::Object component{{"type", Json(kLightingType)}};
    for (const auto& [key, value] : lighting.AsObject()) component.emplace_back(key, value);
    nodes.insert(nodes.begin(),
                 Json(Json::Object{{"name", Json("Lighting")},
                                   {"components", Json::Array{Json(std::move(component))}}}));
}

}  // namespace

void SceneImporter::Build(AssetImport& import) {
    Json::Array nodes;
    const Json* lighting = nullptr;
    import.GetMistakes().ForEachMember(m_Json, [&](const std::string& key, const Json& value) {
        if (key == "nodes") {
            nodes = value.AsArray();
        } else if (key == "lighting") {
            value.AsObject();
            lighting = &value;
        } else {
            throw std::runtime_error("a scene has \"nodes\" and \"lighting\"");
        }
    });
    if (lighting) AddLighting(*lighting, nodes);
    TemplateBuilder(import).Build(Json::Object{{"children", Json(std::move(nodes))}});
}

}  // namespace engine
