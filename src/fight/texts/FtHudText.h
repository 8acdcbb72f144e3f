#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"
#include "fight/texts/FtText.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace xgame::fight {

/// One channel of floating fight texts, such as damage or healing: its look and motion, its live
/// texts, oldest first, and a pool of finished text objects by template. The texts start at an
/// anchor's place on screen, drift in their direction on a speed curve, grow and shrink on a scale
/// curve, and fade once `FadeDelayTime` has passed.
class FtHudText : public engine::Component {
public:
    using Texts = std::vector<engine::Ref<FtText>>;
    using Pool = engine::OrderedMap<std::string, Texts>;

    static void Describe(engine::TypeBuilder<FtHudText>& type);

    FtHudText();

    /// Floats a text from the anchor; a positive `cross` sends it to `m_directionA` when the
    /// direction is automatic. Dropped while hidden, or while the template is still loading.
    void Create(const std::string& text, engine::Transform* anchor, float fontRatio, float cross,
                const std::string& belongKey);
    void UpdateEx(float deltaTime, float time);
    /// While no text is live, destroys per template the first pooled object that has waited
    /// `destroyTime` seconds.
    void UpdatePool(float deltaTime, float time);
    void Hide();
    void Show() { isHide = false; }
    /// Hides the channel and pools every live text.
    void CleanAll();

    /// The 3D camera; the main camera when none is set.
    engine::Camera* GetSceneCamera();
    void SetSceneCamera(engine::Camera* camera);
    const Texts& GetTexts() const { return m_Texts; }
    const Pool& GetLoopPool() const { return m_LoopPool; }

    int destroyTime = 30;
    engine::Curve speedCurve;
    engine::Curve scaleCurve;
    std::string nName;
    bool fllowTarget = true;
    engine::Vector3 offset;
    engine::Vector3 offsetB;
    float fadeDelayTime = 0;
    /// Hundredths of opacity per second.
    float fadeSpeed = 0;
    float floatSpeed = 20;
    float moveSpeed = 0;
    engine::Ref<engine::Transform> parentTransfrom;
    engine::Ref<engine::Camera> mCamera;
    int fontSize = 50;
    float yAcceleration = 0;
    float yAccelerationScaleFactor = 0;
    float offSetmovX = 1;
    float offSetmovY = 1;
    std::string fontPresetName;
    bool autoDirection = true;
    FtGuidance direction = FtGuidance::Up;
    FtGuidance directionA = FtGuidance::LeftDown;
    FtGuidance directionB = FtGuidance::RightDown;
    engine::Ref<engine::Camera> uiCamera;
    int countNum = 1;
    bool isHide = false;

private:
    void OnWake() override;
    void OnDisable() override;

    engine::Camera* GetUiCamera();
    /// A pooled text object or a new one; null while the template loads.
    FtText* TakeText();
    /// The anchor's point in the text's parent rectangle, kept in `m_Lposition`; z is its depth.
    engine::Vector3 GetLocalV2(FtText& text, engine::Vector3 worldPoint);
    void Move(FtText& text, float deltaTime, float time);
    void DeathOne(FtText& text);

    Texts m_Texts;
    Pool m_LoopPool;
    engine::Vector3 m_Lposition;
};

}  // namespace xgame::fight
