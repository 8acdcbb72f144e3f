/*
 * Registers the four margins as stored fields, and a constructor that takes them in the order
 * left, right, top, bottom.
 */
#include "engine/canvas/layout/Padding.h"

#include "engine/script/TypeBuilder.h"

namespace engine {

void Padding::Describe(TypeBuilder<Padding>& type) {
    type.Constructor<float, float, float, float>("left, right, top, bottom", 0, 0, 0, 0)
        .StoredField<&Padding::left>("left")
        .StoredField<&Padding::right>("right")
        .StoredField<&Padding::top>("top")
        .StoredField<&Padding::bottom>("bottom");
}

}  // namespace engine
