/*
 * Adds one rectangle to the mesh for each mark, in list order.
 */
#include "engine/canvas/controls/input/Caret.h"

namespace engine {

void Caret::PopulateMesh(VertexBuilder& mesh) {
    for (const Mark& mark : m_Marks) mesh.AddRect(mark.rect, {0, 0, 1, 1}, Color32(mark.color));
}

}  // namespace engine
