#pragma once

#include <string_view>

#include "engine/content/Importer.h"

namespace engine {

inline constexpr std::string_view kTemplateExtension = ".preset";
inline constexpr std::string_view kSceneExtension = ".engine";

/// Reads a template: one node with all that is below it.
class TemplateImporter final : public JsonImporter {
public:
    void Build(AssetImport& import) override;
};

/// Reads a scene, as a template whose root's children are the scene's top nodes.
class SceneImporter final : public JsonImporter {
public:
    void Build(AssetImport& import) override;
};

inline bool IsSceneFile(std::string_view name) {
    return FindImporter(name) == MakeImporter<SceneImporter>;
}

}  // namespace engine
