/*
 * Declares the entry point that registers the canvas types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace engine {

void RegisterCanvasTypes(TypeRegistry& types);

}  // namespace engine
