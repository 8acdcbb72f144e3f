#pragma once

#include <vector>

#include "engine/base/ObjectHeap.h"

namespace engine {

class Transform;

/// A transform's children, or a scene's top transforms: in the object heap, beside the transforms,
/// since every move walks them.
using TransformList = std::vector<Transform*, ObjectAllocator<Transform*>>;

}  // namespace engine
