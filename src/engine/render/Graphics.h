#pragma once

#include "engine/base/Callback.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Texture2D;

/// The renderer as a whole: draws frames, copies textures and takes screenshots.
class Graphics {
public:
    static constexpr int kAllPasses = -1;

    static void Describe(TypeBuilder<Graphics>& type);

    /// Runs before each frame is collected, drawn or not, and before explicit renders and
    /// screenshots. Canvases bring their batches up to date here; scripts may run.
    static Callback<void()>& BeforeDrawing();

    /// Covers `target` with `source`, which a material gets as "_MainTex". Without one it copies.
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target,
                     const Ref<Material>& material = {}, int pass = kAllPasses);

    /// Draws the cameras and the overlay, as they are now, into an opaque picture of the screen's
    /// size. Works headless; throws in a program that cannot draw.
    static Picture CapturePicture();
    static Ref<Texture2D> CaptureScreen();
    /// The same as a PNG file. Throws when it cannot be written.
    static void SaveScreenshot(const std::string& path);

    /// Of the last frame that was drawn or captured.
    static int GetDrawCalls();
    static int GetTriangles();
};

}  // namespace engine
