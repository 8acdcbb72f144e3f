/*
 * Holds the program's one context state and opens the context on the first `Ensure` after
 * `SetOpener`. Handles and the applied state store the generation number and count as stale once
 * it differs.
 */
#include "engine/render/gl/GlContext.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace engine {
namespace {

struct ContextState {
    std::function<void()> open;
    bool isOpen = false;
    int generation = 0;
};

/// The driver's name for the renderer, unless the device profile gave one.
void NameGraphicsDevice() {
    std::string& name = Device::Get().graphicsDeviceName;
    if (!name.empty()) return;
    if (const auto* renderer = glGetString(GL_RENDERER))
        name = reinterpret_cast<const char*>(renderer);
}

}  // namespace

void GlContext::SetOpener(std::function<void()> open) {
    auto& state = Immortal<ContextState>();
    // Replaces the whole state, so `isOpen` falls back to false until the new opener has run.
    state = {.open = std::move(open), .generation = state.generation + 1};
}

bool GlContext::Ensure() {
    auto& state = Immortal<ContextState>();
    // The opener is taken out before it runs, so one that fails is not run again by the next call.
    if (state.open && Guarded(std::exchange(state.open, nullptr))) {
        state.isOpen = true;
        // Rows are read without padding: three one-byte pixels take 3 bytes, not 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glDisable(GL_DITHER);
        glEnable(GL_DEPTH_TEST);
        NameGraphicsDevice();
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
