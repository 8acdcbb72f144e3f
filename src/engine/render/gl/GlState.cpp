/*
 * Translates a `RenderState` into GL calls and remembers the last one applied, so that repeating
 * it costs only a comparison. Clears go through the same path, because the write masks they need
 * are part of that state. A direct GL call that changes any of this state elsewhere would leave
 * the remembered copy wrong.
 */
#include "engine/render/gl/GlState.h"

#include <GLES3/gl3.h>

#include "engine/base/Immortal.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlDriverCall.h"

namespace engine {
namespace {

// `Look` indexes these tables by enumerator value without a range check, so their order must
// follow the enums.
constexpr GLenum kFactors[] = {GL_ZERO,
                               GL_ONE,
                               GL_DST_COLOR,
                               GL_SRC_COLOR,
                               GL_ONE_MINUS_DST_COLOR,
                               GL_SRC_ALPHA,
                               GL_ONE_MINUS_SRC_COLOR,
                               GL_DST_ALPHA,
                               GL_ONE_MINUS_DST_ALPHA,
                               GL_SRC_ALPHA_SATURATE,
                               GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum kComparisons[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kActions[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
constexpr std::uint8_t kAllStencilBits = 0xFF;

struct AppliedState {
    RenderState state;
    bool isMirrored = false;
    // Real generations count up from 0, so -1 matches none and the first `Apply` sets everything.
    int generation = -1;

    bool operator==(const AppliedState&) const = default;
};

GLenum Look(const GLenum* table, auto value) {
    return table[static_cast<int>(value)];
}

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void ApplyBlend(const RenderState& state) {
    using enum BlendFactor;
    // One times the source plus zero times the target is the source itself, so blending can be
    // switched off.
    const bool replaces = state.source == One && state.target == Zero && state.sourceAlpha == One &&
                          state.targetAlpha == Zero;
    Switch(GL_BLEND, !replaces);
    glBlendFuncSeparate(Look(kFactors, state.source), Look(kFactors, state.target),
                        Look(kFactors, state.sourceAlpha), Look(kFactors, state.targetAlpha));
    // Bit 0 is red, 1 green, 2 blue and 3 alpha: a mask of 5 writes red and blue.
    const auto writes = [&](int channel) -> GLboolean { return state.channels >> channel & 1; };
    glColorMask(writes(0), writes(1), writes(2), writes(3));
}

void ApplyStencil(const StencilState& stencil) {
    Switch(GL_STENCIL_TEST, !stencil.IsOff());
    glStencilFunc(Look(kComparisons, stencil.test), stencil.reference, stencil.bits);
    // The action happens only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, Look(kActions, stencil.action));
    // The same bits limit what the test compares and what the action may change.
    glStencilMask(stencil.bits);
}

/// Clearing obeys the write masks.
void Clear(GLbitfield buffers, std::uint8_t stencilBits) {
    // Going through `Apply` keeps the remembered state true. With `stencilBits` of 0x0F the upper
    // four stencil bits survive the clear.
    GlState::Apply({.stencil = {.bits = stencilBits}}, false);
    const GlDriverCall call;
    glClear(buffers);
}

}  // namespace

void GlState::Apply(const RenderState& state, bool isMirrored) {
    auto& applied = Immortal<AppliedState>();
    // The generation is part of the comparison because a new context starts with GL's defaults,
    // whatever was applied to the old one.
    const AppliedState wanted{state, isMirrored, GlContext::Generation()};
    if (applied == wanted) return;
    applied = wanted;

    ApplyBlend(state);
    ApplyStencil(state.stencil);
    glDepthFunc(Look(kComparisons, state.depthTest));
    glDepthMask(state.depthWrite);
    Switch(GL_CULL_FACE, state.cull != CullSide::Off);
    glCullFace(state.cull == CullSide::Front ? GL_FRONT : GL_BACK);
    // Clockwise triangles face front. Mirroring reverses their winding, so the rule is reversed
    // with it and culling still drops the same side.
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

void GlState::ClearAll(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, kAllStencilBits);
}

void GlState::ClearDepthAndStencil() {
    Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, kAllStencilBits);
}

void GlState::ClearStencil(std::uint8_t bits) {
    Clear(GL_STENCIL_BUFFER_BIT, bits);
}

}  // namespace engine
