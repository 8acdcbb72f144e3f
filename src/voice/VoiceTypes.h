/*
 * Declares the one function that registers the voice module's types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterVoiceTypes(engine::TypeRegistry& types);

}  // namespace xgame
