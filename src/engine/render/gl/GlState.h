#pragma once

#include "engine/math/Color.h"
#include "engine/render/shader/RenderState.h"

namespace engine {

/// The context's fixed-function state, changed only when it differs.
class GlState {
public:
    /// `isMirrored` says that the model matrix turns triangles inside out.
    static void Apply(const RenderState& state, bool isMirrored);

    /// These clear the bound area of the bound surface.
    static void ClearAll(Color color);
    static void ClearDepthAndStencil();
    static void ClearStencil(std::uint8_t bits);
};

}  // namespace engine
