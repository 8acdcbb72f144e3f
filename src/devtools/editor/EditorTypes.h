/*
 * Declares the one call that registers the editor's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace xgame {

void RegisterEditorTypes(engine::TypeRegistry& types);

}  // namespace xgame
