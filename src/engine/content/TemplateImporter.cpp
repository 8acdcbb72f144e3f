#include "engine/content/TemplateImporter.h"

#include <stdexcept>

#include "engine/content/AssetImport.h"
#include "engine/content/TemplateBuilder.h"

namespace engine {

void TemplateImporter::Build(AssetImport& import) {
    TemplateBuilder(import).Build(m_Json);
}

void SceneImporter::Build(AssetImport& import) {
    Json root = Json::Object();
    import.GetMistakes().ForEachMember(m_Json, [&](const std::string& key, const Json& value) {
        if (key != "nodes") throw std::runtime_error("a scene has only \"nodes\"");
        root.Set("children", value.AsArray());
    });
    TemplateBuilder(import).Build(root);
}

}  // namespace engine
