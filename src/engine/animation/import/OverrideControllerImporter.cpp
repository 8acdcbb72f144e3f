/*
 * Builds an override controller from JSON: the base controller is loaded first, then the asset is
 * made on it, since each override name is looked up in the finished controller before its clip is
 * set.
 */
#include <stdexcept>

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/import/AnimationImporters.h"
#include "engine/content/AssetImport.h"

namespace engine {

void OverrideControllerImporter::Build(AssetImport& import) {
    Mistakes& mistakes = import.GetMistakes();
    Ref<RuntimeAnimatorController> base;
    mistakes.At("controller", [&] {
        const Json* name = m_Json.Find("controller");
        if (!name) throw std::invalid_argument("missing");
        base = import.Load<RuntimeAnimatorController>(name->AsText());
    });
    // Without a base there is nothing to check names against, so no asset is made.
    if (!base) return;
    const auto controller = import.Make<AnimatorOverrideController>(base);
    mistakes.ForEachMember(m_Json, [&](const std::string& key, const Json& value) {
        if (key == "overrides") {
            mistakes.ForEachMember(value, [&](const std::string& original, const Json& clip) {
                if (!controller->Get(original)) {
                    throw std::invalid_argument("the controller has no clip of this name");
                }
                // A JSON null stores a null clip for that name, while a name left out is not
                // touched.
                controller->Set(
                    original, clip.IsNull() ? nullptr : import.Load<AnimationClip>(clip.AsText()));
            });
        } else if (key != "controller") {
            throw std::invalid_argument("unknown field");
        }
    });
}

}  // namespace engine
