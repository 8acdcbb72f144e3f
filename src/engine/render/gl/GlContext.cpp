#include "engine/render/gl/GlContext.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct ContextState {
    std::function<void()> open;
    bool isOpen = false;
    int generation = 0;
};

}  // namespace

void GlContext::SetOpener(std::function<void()> open) {
    auto& state = Immortal<ContextState>();
    state = {.open = std::move(open), .generation = state.generation + 1};
}

bool GlContext::Ensure() {
    auto& state = Immortal<ContextState>();
    if (state.open && Guarded(std::exchange(state.open, nullptr))) {
        state.isOpen = true;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glDisable(GL_DITHER);
        glEnable(GL_DEPTH_TEST);
    }
    return state.isOpen;
}

void GlContext::Finish() {
    if (Immortal<ContextState>().isOpen) glFinish();
}

int GlContext::Generation() {
    return Immortal<ContextState>().generation;
}

}  // namespace engine
