/*
 * Registers the content types for scripts and ties file extensions to the importers that
 * `AssetLibrary` picks from.
 */
#include "engine/content/ContentTypes.h"

#include "engine/content/BundleRequest.h"
#include "engine/content/DataImporter.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateImporter.h"
#include "engine/content/TextAsset.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/WorldTypes.h"

namespace engine {

void RegisterContentTypes(TypeRegistry& types) {
    RegisterWorldTypes(types);
    // When the module is not begun, neither the types nor the importers below are registered.
    if (!types.BeginModule("content")) return;
    types.Add<TextAsset, Asset>("Engine.TextAsset");
    types.Add<Bundle, Asset>("Engine.Bundle");
    // Comes ahead of the two requests that name it as their base.
    types.Add<LoadRequest, Waitable>("Engine.LoadRequest");
    types.Add<AssetRequest, LoadRequest>("Engine.AssetRequest");
    types.Add<BundleRequest, LoadRequest>("Engine.BundleRequest");
    types.Add<Resources>("Engine.Resources");

    RegisterImporter<TemplateImporter>(kTemplateExtension);
    RegisterImporter<SceneImporter>(kSceneExtension);
    RegisterImporter<TypedDataImporter>(".asset");
    // `AssetLibrary` also reads files of unregistered extensions with this importer.
    for (const char* extension : {".txt", ".json", ".csv", ".xml", ".bytes"}) {
        RegisterImporter<TextImporter>(extension);
    }
}

}  // namespace engine
