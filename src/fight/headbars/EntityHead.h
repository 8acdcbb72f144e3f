#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace engine {
class Camera;
class Image;
class Transform;
}  // namespace engine

namespace xgame::fight {

/// A health bar over an entity's head in the interface: a filled image, a trailing image that
/// catches up with it, and a marker at the fill's edge. While registered with the head bars'
/// manager it follows its target on screen, parks out of sight when the target is off screen, too
/// far from the local player or inactive (its entity dead or parked), and shrinks with the
/// camera's distance.
class EntityHead : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EntityHead>& type);

    /// Registers the bar for a target and places it at once; null unregisters it.
    void SetTarget(engine::Transform* trans);
    /// Shows a fraction; with `isTween` the trailing image catches up over the next frames.
    void SetValue(float value, bool isTween);
    /// Shows current / maximum, and 0 for a maximum of 0. With `force` the fraction is shown even
    /// when it has not changed; but nothing happens when both numbers are those of the last call.
    void SetCurMax(float cur, float max, bool isTween, bool force);
    void Hide();
    void Show();
    engine::Transform* GetParentRTS();
    /// Moves the trailing image, then places and scales the bar. The time is not used.
    void UpdateEx(float deltaTime, float time);

    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> sceneCamera;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Image> progressTweenImg;
    engine::Ref<engine::Image> progressHitImg;
    bool bshow = true;
    /// Of the trailing image, per second.
    float tweenSpeed = 10;
    /// Kept for scripts.
    float duration = 0.5f;
    bool autoSize = true;
    float minSize = 0.3f;
    /// The camera's distance at which the bar has its full size; 0 takes the distance to the
    /// local player at the next update.
    float defualtSizeDis = 0;
    /// From the local player.
    float maxShowDistance = 40;
    /// Added to the projected position in the interface.
    engine::Vector3 offSet;
    /// Bars of category 0 stay when the manager removes the others.
    int belongType = -1;
    /// Where a bar waits out of sight.
    engine::Vector3 defualtV{0, 1000, 0};

private:
    void OnWake() override;
    void OnDestroy() override;

    /// `defualtV` without an interface camera or a parent rectangle.
    engine::Vector3 GetScreenPos();
    void FitSize(const engine::Camera& camera, const engine::Transform& focus);

    engine::Ref<engine::Transform> m_ProgressHitTs;
    float m_ProgressWidth = 0;
    float m_Value = 1;
    float m_CurValue = -10;
    float m_MaxValue = 1;
    engine::Ref<engine::Transform> m_Transform;
    engine::Vector3 m_AuSize;
    engine::Ref<engine::Transform> m_ParentRts;
};

}  // namespace xgame::fight
