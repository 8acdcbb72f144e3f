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
    RectTransformArrays() : Array(1) {}
    /// Empty places; throws for more than `kMaxLength`.
    explicit RectTransformArrays(int length);

    int Length() const { return static_cast<int>(Array.size()); }
    /// Null out of range.
    engine::Transform* operator[](int index) const;

    std::vector<engine::Ref<engine::Transform>> Array;
};

}  // namespace xgame::XGUI
