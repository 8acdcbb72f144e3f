/*
 * Mirrors the effect distance: (1, -1) also gives (1, 1), (-1, -1) and (-1, 1).
 */
#include "engine/canvas/effects/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexBuilder& mesh) {
    const auto [x, y] = GetEffectDistance();
    const Vector2 offsets[] = {{x, y}, {x, -y}, {-x, y}, {-x, -y}};
    AddCopiesBehind(mesh, offsets);
}

}  // namespace engine
