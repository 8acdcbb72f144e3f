/*
 * Declares the function that registers the remote profiling types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace xgame {

void RegisterRemoteTypes(engine::TypeRegistry& types);

}  // namespace xgame
