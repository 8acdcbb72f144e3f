#pragma once

namespace engine {

class TypeRegistry;

/// The pointer events and the controls; a share of `RegisterCanvasTypes`.
void AddControlTypes(TypeRegistry& types);

}  // namespace engine
