#pragma once

namespace engine {

class TypeRegistry;

/// Also registers the importers of this folder's assets.
void RegisterVideoTypes(TypeRegistry& types);

}  // namespace engine
