#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// One vertex of a graphic, in the space of its rectangle.
struct UIVertex {
    Vector3 position;
    Color32 color = Color32::White();
    Vector2 uv0;
    Vector2 uv1;
};

}  // namespace engine
