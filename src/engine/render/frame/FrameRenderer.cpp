/*
 * Runs the render phase: hooks first, then each active camera, then the overlay on top. A camera
 * without effects draws straight to its output, while one with effects draws into a temporary
 * texture that passes from effect to effect and is copied out at the end. Hooks may call back into
 * the renderer, so `Prepare` and `RenderCamera` each refuse to enter themselves again. `DrawScene`
 * refills the one shared `m_List` each time.
 */
#include "engine/render/frame/FrameRenderer.h"

#include "engine/base/Immortal.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/frame/Painter.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlState.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"

namespace engine {
namespace {

// Rounds the edges, not the size, so that adjoining areas neither overlap nor leave a gap. With x
// = 0.4 and a width of 10.2 the right edge 10.6 becomes 11, which is also where a neighbour
// starting at 10.6 begins.
PixelArea ToPixels(Rect rect) {
    if (rect.IsEmpty()) return {};
    const int x = RoundToInt(rect.x), y = RoundToInt(rect.y);
    return {x, y, RoundToInt(rect.XMax()) - x, RoundToInt(rect.YMax()) - y};
}

/// The camera's first enabled effect behind `previous`. Walks the node's own list, since a
/// camera whose effects are all off should cost a frame nothing.
ImageEffect* NextEffect(const Camera& camera, const ImageEffect* previous) {
    for (Component* component : camera.GetNode().Components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component);
        if (!effect) continue;
        // A null `previous` means that the walk is already past it. This test comes before the
        // reset below, or `previous` itself would be returned again. If it has left the node, the
        // walk finds nothing and the chain ends.
        if (!previous && effect->IsEnabled()) return effect;
        if (effect == previous) previous = nullptr;
    }
    return nullptr;
}

/// An effect that fails is logged and left out.
Ref<RenderTexture> ApplyEffect(ImageEffect& effect, Ref<RenderTexture> source) {
    auto result = RenderTexture::GetTemporary(source->GetWidth(), source->GetHeight());
    // After a failure the swap makes the input the result, so in both cases one texture is
    // released and the other handed on.
    if (!Guarded([&] { effect.Apply(source, result); })) std::swap(source, result);
    RenderTexture::ReleaseTemporary(source);
    return result;
}

}  // namespace

FrameRenderer& FrameRenderer::Get() {
    return Immortal<FrameRenderer>();
}

FrameRenderer::FrameRenderer() {
    // The callback keeps `this`, so the renderer must stay in place for as long as frames are
    // rendered.
    World::On(World::Phase::Render).Add([this] { RenderFrame(); });
}

void FrameRenderer::RenderFrame() {
    // Done here and not in `RenderAll`, so that a capture does not age the temporaries a second
    // time within a frame.
    RenderTexture::AgeTemporaries();
    RenderAll(Window());
}

void FrameRenderer::Capture(const RenderTexture& screen) {
    RenderAll(&screen.Surface());
}

void FrameRenderer::RenderAlone(Camera& camera) {
    Prepare();
    RenderCamera(camera, Window(), camera.target && GlContext::Ensure());
}

void FrameRenderer::Prepare() {
    // A hook that renders a camera gets back here, and would otherwise start all hooks again
    // without end.
    if (std::exchange(m_IsPreparing, true)) return;
    Graphics::BeforeDrawing().CallEachGuarded();
    m_IsPreparing = false;
}

void FrameRenderer::RenderAll(const GlSurface* screen) {
    Prepare();
    const PixelArea whole{0, 0, Screen::GetWidth(), Screen::GetHeight()};
    if (screen) {
        Painter::Get().counts = {};
        screen->Bind(whole);
        GlState::ClearAll(Color::Black());
    }
    // Taken, not borrowed: a hook may ask for a screenshot.
    auto cameras = std::move(m_SpareCameras);
    Camera::ListAll(cameras);
    for (const Ref<Camera>& camera : cameras) {
        // Tested just before drawing, because the hooks of an earlier camera can disable or
        // destroy a later one.
        if (camera && camera->IsActiveAndEnabled())
            RenderCamera(*camera, screen, screen != nullptr);
    }
    m_SpareCameras = std::move(cameras);
    if (screen) DrawScene(nullptr, *screen, whole);
}

void FrameRenderer::RenderCamera(Camera& camera, const GlSurface* screen, bool drawsTextures) {
    if (std::exchange(camera.m_IsRendering, true)) return;
    camera.onBeforeRender.CallEachGuarded();
    // The hook above may have destroyed the camera or changed its target, so both are read only
    // now.
    if (camera.IsAlive() && (camera.target ? drawsTextures : screen != nullptr)) {
        Guarded([&] { DrawCamera(camera, screen); });
    }
    camera.onAfterRender.CallEachGuarded();
    camera.m_IsRendering = false;
}

void FrameRenderer::DrawCamera(const Camera& camera, const GlSurface* screen) {
    const PixelArea area = ToPixels(camera.GetPixelRect());
    if (area.IsEmpty()) return;
    // Asked for anew after the effects, which may have released the target.
    const auto output = [screen, target = camera.target]() -> const GlSurface& {
        return target || !screen ? target->Surface() : *screen;
    };
    ImageEffect* effect = NextEffect(camera, nullptr);
    if (!effect) return DrawScene(&camera, output(), area);

    auto picture = RenderTexture::GetTemporary(area.width, area.height, RenderTexture::kDepthBits);
    // A camera that does not clear colour draws over what is there, so its picture has to begin as
    // a copy of that area.
    if (camera.clearMode != ClearMode::Color) {
        output().CopyTo(picture->Surface(), area);
        GlState::ClearDepthAndStencil();
    }
    DrawScene(&camera, picture->Surface(), {0, 0, area.width, area.height});
    // `ApplyEffect` releases the texture it is given, so `picture` is the one temporary left to
    // release below.
    for (; effect; effect = NextEffect(camera, effect)) picture = ApplyEffect(*effect, picture);
    output().Bind(area);
    Painter::Get().Cover(&*picture, nullptr, Painter::kAllPasses, picture->GetSize());
    RenderTexture::ReleaseTemporary(picture);
}

void FrameRenderer::DrawScene(const Camera* camera, const GlSurface& surface, PixelArea area) {
    surface.Bind(area);
    // The overlay keeps the colours of the cameras but drops their depth, which could otherwise
    // hide it.
    const ClearMode mode = camera ? camera->clearMode : ClearMode::Depth;
    if (mode == ClearMode::Color) GlState::ClearAll(camera->backgroundColor);
    if (mode == ClearMode::Depth) GlState::ClearDepthAndStencil();
    m_List.Collect(camera);
    Painter::Get().Draw(m_List, {static_cast<float>(area.width), static_cast<float>(area.height)});
}

}  // namespace engine
