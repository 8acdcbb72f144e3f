/*
 * Copies textures, takes screenshots and reports drawing counts by way of `Painter` and
 * `FrameRenderer`. Both kinds of screenshot go through `CapturePicture`, which draws into a
 * texture and reads it back. Drawing needs a context from `GlContext::Ensure`; without one a blit
 * does nothing, while a capture throws.
 */
#include "engine/render/Graphics.h"

#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/device/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/frame/FrameRenderer.h"
#include "engine/render/frame/Painter.h"
#include "engine/render/gl/GlContext.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Graphics::Describe(TypeBuilder<Graphics>& type) {
    type.Function<&Graphics::Blit>("Blit(source, target, material, pass)", nullptr, kAllPasses)
        .Function<&Graphics::CaptureScreen>("CaptureScreen")
        .Property<&Graphics::GetDrawCalls>("drawCalls")
        .Property<&Graphics::GetTriangles>("triangles");
}

Callback<void()>& Graphics::BeforeDrawing() {
    // A type of its own keeps this hook apart from other callbacks of the same signature in
    // `Immortal`.
    struct Hook : Callback<void()> {};
    FrameRenderer::Get();
    return Immortal<Hook>();
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& target,
                    const Ref<Material>& material, int pass) {
    // `target` must not be null, as its size is read before anything else.
    const PixelArea whole{0, 0, target->GetWidth(), target->GetHeight()};
    // Checked ahead of the context, so the mistake also shows in a run that cannot draw.
    if (source == target) throw std::invalid_argument("a texture cannot be drawn into itself");
    if (!GlContext::Ensure()) return;
    target->Surface().Bind(whole);
    Painter::Get().Cover(source.Get(), material.Get(), pass, target->GetSize());
}

Picture Graphics::CapturePicture() {
    if (!GlContext::Ensure()) throw std::runtime_error("no screenshot: this program cannot draw");
    const auto screen = MakeAsset<RenderTexture>(Screen::GetWidth(), Screen::GetHeight(),
                                                 RenderTexture::kDepthBits);
    FrameRenderer::Get().Capture(*screen);
    Picture picture = screen->GetPicture();
    screen->Release();
    const auto bytes = picture.Bytes();
    // Alpha is the fourth byte of a pixel: 3, 7, 11 and so on. Drawing may leave other values
    // there, which would make the saved image see-through.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += Picture::kBytesPerPixel)
        bytes[alpha] = 0xFF;
    return picture;
}

Ref<Texture2D> Graphics::CaptureScreen() {
    return MakeAsset<Texture2D>(CapturePicture());
}

void Graphics::SaveScreenshot(const std::string& path) {
    WriteFile(path, EncodePng(CapturePicture()));
}

int Graphics::GetDrawCalls() {
    return Painter::Get().counts.drawCalls;
}

int Graphics::GetTriangles() {
    return Painter::Get().counts.triangles;
}

}  // namespace engine
