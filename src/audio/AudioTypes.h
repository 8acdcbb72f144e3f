/*
 * Declares the function that adds the audio types to a registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterAudioTypes(engine::TypeRegistry& types);

}  // namespace xgame
