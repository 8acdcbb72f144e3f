#pragma once

#include <span>
#include <string_view>

#include "engine/render/shader/RenderState.h"

namespace engine {

/// One setting of a `RenderState` as shader files write it: a word, a number or a property.
struct StateField {
    static const StateField kSource, kTarget, kSourceAlpha, kTargetAlpha;
    static const StateField kDepthTest, kDepthWrite, kCull, kChannels;
    static const StateField kStencilReference, kStencilTest, kStencilAction;

    /// Out-of-range values are clamped.
    void Set(RenderState& state, int value) const;

    std::span<const std::string_view> words;  ///< The name of each value; none for plain numbers.
    void (*assign)(RenderState& state, int value);
};

}  // namespace engine
