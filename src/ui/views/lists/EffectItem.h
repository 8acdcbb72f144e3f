#pragma once

#include "core/timers/TimerManager.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::XGUI {

class XSortingOrder;

/// One effect object that a list plays over an item for a while, then hands back to its pool.
class EffectItem : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<EffectItem>& type);

    /// Takes the instance, centred on its anchors, drawn just above its canvas.
    void Init(const engine::Ref<engine::SceneNode>& instance);
    /// Shows it over `posTransform` for `timeLife` real seconds; then `onDelayRecycle` is told.
    void PlayAnim(float timeLife, const engine::Ref<engine::Transform>& posTransform,
                  engine::Transform& effectRoot,
                  engine::Callback<void(EffectItem&)> onDelayRecycle);
    void Recycle();
    void StopAnim();
    void Destroy();

    const engine::Ref<engine::SceneNode>& GetSceneNode() const { return m_SceneNode; }
    const engine::Ref<engine::Transform>& GetTransform() const { return m_Transform; }
    float GetTimeLife() const { return m_TimeLife; }

private:
    void DeleteTimer();

    engine::Ref<engine::SceneNode> m_SceneNode;
    engine::Ref<engine::Transform> m_Transform;
    float m_TimeLife = 0;
    engine::Callback<void(EffectItem&)> m_OnDelayRecycle;
    int m_TimeId = TimerManager::kNoTimer;
    engine::Ref<XSortingOrder> m_XOrder;
};

}  // namespace xgame::XGUI
