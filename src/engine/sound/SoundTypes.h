#pragma once

namespace engine {

class TypeRegistry;

/// Also registers the importers of this folder's assets.
void RegisterSoundTypes(TypeRegistry& types);

}  // namespace engine
