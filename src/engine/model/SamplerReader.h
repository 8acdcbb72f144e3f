#pragma once

#include "engine/content/AssetImport.h"
#include "engine/model/GltfDocument.h"

namespace engine {

/// Gives each picture that a model's textures name, where the game has it, the wrap and filter
/// of the texture's sampler, unless the picture's own settings choose them. We wrap both axes
/// alike, so the first of wrapS and wrapT that repeats decides.
void ApplySamplers(AssetImport& import, const tinygltf::Model& model);

}  // namespace engine
