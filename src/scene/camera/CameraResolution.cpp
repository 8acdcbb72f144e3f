/*
 * Runs a camera in one of two ways, decided anew in each late step: live, drawing to the screen or
 * into a scaled texture, or frozen behind a blurred still. The setters record what is wanted;
 * LateStep compares that with what exists, remakes the texture when the scale has changed and then
 * lets Capture switch between live and still. The camera's enabled flag doubles as state: in still
 * mode, a camera that is off is taken to mean that the still is in place. Both ways share one raw
 * image, so the last write to its texture and colour wins.
 */
#include "scene/camera/CameraResolution.h"

#include <algorithm>
#include <cmath>

#include "assets/XShader.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "scene/effects/SeparableBlur.h"

namespace xgame {
namespace {

constexpr float kMinScale = 0.1f;
constexpr float kStillScale = 0.5f;
constexpr auto kFormat = engine::RenderTextureFormat::RGB565;

// Rounds up, so a positive size cannot become 0: 1281 pixels at 0.5 give 640.5 and so 641.
int Scaled(int size, float scale) {
    return static_cast<int>(std::ceil(static_cast<float>(size) * scale));
}

}  // namespace

void CameraResolution::Describe(engine::TypeBuilder<CameraResolution>& type) {
    type.StoredProperty<&CameraResolution::m_IsCapture, &CameraResolution::GetIsCapture,
                        &CameraResolution::SetIsCapture>("isCapture")
        .StoredProperty<&CameraResolution::m_RawImage, &CameraResolution::GetRawImage,
                        &CameraResolution::SetRawImage>("rawImage")
        .StoredProperty<&CameraResolution::m_ScaleFactor, &CameraResolution::GetScaleFactor,
                        &CameraResolution::SetScaleFactor>("scaleFactor")
        .StoredField<&CameraResolution::captureUpdate>("captureUpdate")
        .StoredField<&CameraResolution::downsample>("downsample")
        .StoredField<&CameraResolution::blurIterations>("blurIterations")
        .StoredField<&CameraResolution::blurSize>("blurSize")
        .Method<&CameraResolution::ClearBlur>("ClearBlur()")
        .Method<&CameraResolution::StartScreenShoot>("StartScreenShoot(callback)");
}

void CameraResolution::OnWake() {
    m_Camera = GetNode().GetComponent<engine::Camera>();
}

void CameraResolution::OnDestroy() {
    // The camera may have been given another target meanwhile, so only this component's own
    // texture is detached, before it is destroyed.
    if (m_Camera && m_Camera->target == m_RenderTexture) m_Camera->target = nullptr;
    engine::DestroyNow(m_RenderTexture);
    engine::DestroyNow(m_BlurRenderTexture);
}

void CameraResolution::SetIsCapture(bool isCapture) {
    // Setting the same value again does nothing, so a second true does not retake the still.
    if (isCapture == m_IsCapture) return;
    m_IsCapture = isCapture;
    if (isCapture) LateStep();
}

void CameraResolution::SetScaleFactor(float scaleFactor) {
    // LateStep acts on the new factor once it differs from m_OldScaleFactor. A factor of 0 becomes
    // 0.1, and 2 becomes 1.
    m_ScaleFactor = std::clamp(scaleFactor, kMinScale, 1.0f);
}

void CameraResolution::ClearBlur() {
    if (!m_RawImage) return;
    m_RawImage->SetTexture(nullptr);
    m_RawImage->SetColor({1, 1, 1, 0});
}

void CameraResolution::Show(const engine::Ref<engine::Texture>& texture) {
    if (!m_RawImage) return;
    m_RawImage->SetTexture(texture);
    m_RawImage->SetColor({1, 1, 1, texture ? 1.0f : 0.0f});
}

void CameraResolution::LateStep() {
    if (!m_Camera) return;
    const bool isOn = m_Camera->IsEnabled();
    const bool seesAnything = m_Camera->cullingMask != 0;
    if (m_ScaleFactor != 1) {
        if (!m_RawImage) return;
        // The texture is left alone while the camera is off, so a scale changed during a still
        // takes effect in the step after Capture has turned the camera back on.
        if (m_OldScaleFactor != m_ScaleFactor && seesAnything && isOn) {
            RemakeTexture(Scaled(engine::Screen::GetWidth(), m_ScaleFactor),
                          Scaled(engine::Screen::GetHeight(), m_ScaleFactor));
        }
    } else if (m_RenderTexture && isOn) {
        // A size of 0 by 0 drops the texture without making another, which sends the camera back
        // to the screen.
        RemakeTexture(0, 0);
    }
    Capture();
    if (!m_RawImage) return;
    // Asks the camera again instead of using isOn, because Capture may just have switched it.
    if (!seesAnything && m_Camera->IsEnabled()) {
        ClearBlur();
    } else if (!m_RawImage->GetTexture() && m_RenderTexture) {
        Show(m_RenderTexture);
    }
}

void CameraResolution::RemakeTexture(int width, int height) {
    // Recorded even when no texture follows, so that going from 0.5 to 1 and later back to 0.5
    // counts as a change again.
    m_OldScaleFactor = m_ScaleFactor;
    if (m_RenderTexture) {
        if (m_Camera->target == m_RenderTexture) m_Camera->target = nullptr;
        engine::DestroyNow(m_RenderTexture);
        m_RenderTexture = nullptr;
    }
    if (width > 0 && height > 0) {
        m_RenderTexture = engine::MakeAsset<engine::RenderTexture>(
            width, height, engine::RenderTexture::kDepthBits, kFormat);
        m_RenderTexture->SetName("CameraResolution.m_RenderTexture");
        m_Camera->target = m_RenderTexture;
    }
    Show(m_RenderTexture);
}

void CameraResolution::Capture() {
    if (!m_IsCapture) {
        if (m_Camera->IsEnabled()) return;
        m_Camera->SetEnabled(true);
        m_Camera->target = m_RenderTexture;
        Show(m_RenderTexture);
        return;
    }
    // With the camera off the still is already there, and only captureUpdate retakes it.
    if ((!m_Camera->IsEnabled() && !captureUpdate) || m_Camera->cullingMask == 0) return;
    const int width = Scaled(engine::Screen::GetWidth(), kStillScale);
    const int height = Scaled(engine::Screen::GetHeight(), kStillScale);
    // A scaled texture serves as the source at its own size. On a screen 1000 wide at factor 0.75,
    // a source 750 wide is blurred into a still 500 wide.
    engine::Ref<engine::RenderTexture> source = m_RenderTexture;
    if (!source) {
        source = engine::RenderTexture::GetTemporary(width, height,
                                                     engine::RenderTexture::kDepthBits, kFormat);
    }
    if (!m_BlurRenderTexture) {
        m_BlurRenderTexture = engine::MakeAsset<engine::RenderTexture>(
            width, height, engine::RenderTexture::kDepthBits, kFormat);
    }
    m_Camera->target = source;
    m_Camera->Render();
    m_Camera->target = nullptr;
    Blur(source);
    // Only a borrowed texture goes back, and only after the blur has read it; m_RenderTexture is
    // kept for the return to live drawing.
    if (source != m_RenderTexture) engine::RenderTexture::ReleaseTemporary(source);
    if (m_RawImage) {
        m_RawImage->SetTexture(m_BlurRenderTexture);
        m_RawImage->SetColor({1, 1, 1, 1});
    }
    m_Camera->SetEnabled(false);
}

void CameraResolution::Blur(const engine::Ref<engine::RenderTexture>& source) {
    if (!m_BlurMaterial) {
        const auto shader = XShader::GetShader("X_Shader/P_PosEffect/FastBlur");
        // Without the shader no material is kept, so the lookup is tried again with the next
        // still.
        if (!shader) return;
        m_BlurMaterial = engine::MakeAsset<engine::Material>(shader);
    }
    SeparableBlur{downsample, blurSize, blurIterations, 0}.Draw(m_BlurMaterial, source,
                                                                m_BlurRenderTexture);
}

void CameraResolution::StartScreenShoot(
    engine::Callback<void(engine::Ref<engine::Texture2D>)> done) {
    StartRoutine(ScreenShoot(std::move(done)));
}

engine::Routine CameraResolution::ScreenShoot(
    engine::Callback<void(engine::Ref<engine::Texture2D>)> done) {
    // The coroutine holds done by value, so the callback outlives the call to StartScreenShoot
    // during this wait.
    co_await engine::EndOfFrame();
    done(engine::Graphics::CaptureScreen());
}

}  // namespace xgame
