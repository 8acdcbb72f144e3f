/*
 * Registers the animation and render types first, on each call, and then the model importers.
 */
#include "engine/model/ModelTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/content/TextAsset.h"
#include "engine/model/ModelImporter.h"
#include "engine/render/RenderTypes.h"
#include "engine/script/TypeRegistry.h"

namespace engine {

void RegisterModelTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterRenderTypes(types);
    // When the module does not begin, the importers below are not registered, while the types
    // above already are.
    if (!types.BeginModule("model")) return;
    RegisterImporter<ModelImporter>(".gltf");
    RegisterImporter<ModelImporter>(".glb");
    // The buffers that a text model keeps beside itself.
    RegisterImporter<TextImporter>(".bin");
}

}  // namespace engine
