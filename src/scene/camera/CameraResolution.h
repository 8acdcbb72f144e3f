#pragma once

#include "engine/base/Callback.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Routine.h"

namespace xgame {

/// Draws its 3D camera into a smaller texture that a UI raw image shows, or freezes the view into
/// a blurred still of half the screen's size in that image, with the camera off meanwhile.
class CameraResolution : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraResolution>& type);

    bool GetIsCapture() const { return m_IsCapture; }
    /// Turning it on takes the still in this frame. Turning it off turns the camera back on in
    /// the next late step, which scripts rely on.
    void SetIsCapture(bool isCapture);
    float GetScaleFactor() const { return m_ScaleFactor; }
    /// Bounded to 0.1 to 1; at 1 the camera draws straight to the screen.
    void SetScaleFactor(float scaleFactor);
    engine::RawImage* GetRawImage() const { return m_RawImage.Get(); }
    void SetRawImage(engine::RawImage* rawImage) { m_RawImage = rawImage; }

    /// Empties the raw image.
    void ClearBlur();
    /// Hands a picture of the whole screen, taken at the end of this frame, to `done`; the
    /// picture then belongs to the caller.
    void StartScreenShoot(engine::Callback<void(engine::Ref<engine::Texture2D>)> done);

    bool captureUpdate = false;  ///< In still mode, takes the still again every late step.
    int downsample = 0;
    int blurIterations = 1;
    float blurSize = 1;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnLateFrame() override { LateStep(); }
    void LateStep();
    void RemakeTexture(int width, int height);
    void Capture();
    void Blur(const engine::Ref<engine::RenderTexture>& source);
    void Show(const engine::Ref<engine::Texture>& texture);
    engine::Routine ScreenShoot(engine::Callback<void(engine::Ref<engine::Texture2D>)> done);

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::RenderTexture> m_RenderTexture;
    engine::Ref<engine::RenderTexture> m_BlurRenderTexture;
    float m_OldScaleFactor = 1;
    engine::Ref<engine::Material> m_BlurMaterial;
    bool m_IsCapture = false;
    float m_ScaleFactor = 1;
    engine::Ref<engine::RawImage> m_RawImage;
};

}  // namespace xgame
