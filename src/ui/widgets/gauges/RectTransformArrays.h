#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"

namespace engine {
class Transform;
}

namespace xgame::XGUI {

/// The places of one layout: a stored list of rectangles.
struct RectTransformArrays {
    static void Describe(engine::TypeBuilder<RectTransformArrays>& type);

    /// More places than any row of marks could show.
    static constexpr int kMaxLength = 1 << 16;

    /// One empty place.
    RectTransformArrays() : array(1) {}
    /// Empty places; throws for more than `kMaxLength`.
    explicit RectTransformArrays(int length);

    int Length() const { return static_cast<int>(array.size()); }
    /// Null out of range.
    engine::Transform* operator[](int index) const;

    std::vector<engine::Ref<engine::Transform>> array;
};

}  // namespace xgame::XGUI
