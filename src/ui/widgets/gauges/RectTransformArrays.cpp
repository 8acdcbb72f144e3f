/*
 * Creates the list of places that makes up one layout and gives checked access to it.
 */
#include "ui/widgets/gauges/RectTransformArrays.h"

#include <stdexcept>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void RectTransformArrays::Describe(engine::TypeBuilder<RectTransformArrays>& type) {
    type.Constructor<>()
        .Constructor<int>("length")
        .Stored<&RectTransformArrays::array>("Array")
        .Property<&RectTransformArrays::Length>("Length")
        .Method<[](const RectTransformArrays& self, int index) { return self[index]; }>(
            "Get(index)");
}

RectTransformArrays::RectTransformArrays(int length) {
    // Checked before anything is allocated. Zero and negative lengths give an empty list, unlike
    // the default constructor's single place.
    if (length > kMaxLength) throw std::length_error("a layout has at most 65536 places");
    array.resize(length > 0 ? static_cast<size_t>(length) : 0);
}

// Null can also mean an empty place within range, so callers have to test the result either way.
engine::Transform* RectTransformArrays::operator[](int index) const {
    if (index < 0 || index >= Length()) return nullptr;
    return array[static_cast<size_t>(index)].Get();
}

}  // namespace xgame::XGUI
