#pragma once

namespace engine {

/// Held around a call into the GL driver that may take memory from the heap, as a draw does when
/// the driver validates its state and bins its triangles. A tool that counts the engine's own heap
/// use sets the two hooks to leave the driver's out; they are null otherwise.
class GlDriverCall {
public:
    using Hook = void (*)();

    static inline Hook s_OnEnter = nullptr;
    static inline Hook s_OnLeave = nullptr;

    GlDriverCall() {
        if (s_OnEnter) s_OnEnter();
    }
    ~GlDriverCall() {
        if (s_OnLeave) s_OnLeave();
    }
    GlDriverCall(const GlDriverCall&) = delete;
    GlDriverCall& operator=(const GlDriverCall&) = delete;
};

}  // namespace engine
