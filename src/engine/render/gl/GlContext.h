#pragma once

#include <functional>

namespace engine {

/// The main thread's OpenGL ES 3 context, made only when something has to be drawn.
class GlContext {
public:
    /// `open` makes a context current, or throws. The platform sets it, and clears it before it
    /// deletes the context: everything uploaded is then forgotten.
    static void SetOpener(std::function<void()> open);

    /// Opens the context if need be. False in a program that cannot draw; a failure to open is
    /// logged once.
    static bool Ensure();

    /// Waits until the graphics processor has done all that was asked of it: for measuring what
    /// drawing costs, never for frames.
    static void Finish();

    /// Changes whenever a context goes away.
    static int Generation();
};

}  // namespace engine
