#pragma once

#include "engine/render/Camera.h"
#include "engine/render/frame/DrawList.h"

namespace engine {

/// Draws a frame: the cameras in depth order, each with its hooks and effects, then the overlay.
class FrameRenderer {
public:
    /// From its first use on, it renders each frame.
    static FrameRenderer& Get();
    FrameRenderer();

    /// Set by a window that shows frames. Without one, a frame only runs the hooks.
    void SetHasWindow(bool hasWindow) { m_HasWindow = hasWindow; }

    void RenderFrame();
    /// Draws a frame into a texture of the screen's size. Needs the GL context.
    void Capture(const RenderTexture& screen);
    void RenderAlone(Camera& camera);

    /// The camera whose picture is on the bound surface while its `onAfterRender` runs, and that
    /// picture's size; null at any other time and in frames that are not drawn.
    const Camera* GetDrawnCamera() const { return m_DrawnCamera; }
    Vector2 GetDrawnSize() const { return m_DrawnSize; }

private:
    /// With a null `screen`, what would go to the screen is not drawn.
    void RenderAll(const GlSurface* screen);
    void RenderCamera(Camera& camera, const GlSurface* screen, bool drawsTextures);
    void DrawCamera(const Camera& camera, const GlSurface* screen);
    void DrawScene(const Camera* camera, const GlSurface& surface, PixelArea area);
    void Prepare();
    const GlSurface* Window() const { return m_HasWindow ? &m_Window : nullptr; }

    GlSurface m_Window;
    bool m_HasWindow = false;
    bool m_IsPreparing = false;
    const Camera* m_DrawnCamera = nullptr;
    Vector2 m_DrawnSize;
    DrawList m_List;
    std::vector<Ref<Camera>> m_SpareCameras;
};

}  // namespace engine
