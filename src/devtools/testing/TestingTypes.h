#pragma once

namespace engine {
class TypeRegistry;
}

namespace xgame {

/// The components of developers' test scenes.
void RegisterTestingTypes(engine::TypeRegistry& types);

}  // namespace xgame
