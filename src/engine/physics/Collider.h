#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/world/Component.h"

namespace engine {

class ColliderBody;

/// A shape that casts meet and character controllers bump into. A trigger is met by casts but
/// lets controllers through, and reports them entering, staying and leaving. Its trigger flag and
/// its node's layer may change at any time.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    virtual void SetTrigger(bool isTrigger);
    /// In world space; empty while the collider is disabled or out of the world.
    Bounds GetBounds() const;

    /// Each gets the other collider: a trigger gets the controller, a controller the trigger.
    Callback<void(Collider& other)> onTriggerEnter;
    Callback<void(Collider& other)> onTriggerStay;
    Callback<void(Collider& other)> onTriggerExit;

    virtual ColliderShape GetShape() const = 0;
    /// Null while disabled.
    ColliderBody* GetBody() const { return m_Body.get(); }

protected:
    /// For a change of size or shape.
    void Reshape();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class PhysicsWorld;

    /// The world keeps its triggers apart, so it sorts this one anew when it next places it.
    void Refile();

    std::unique_ptr<ColliderBody> m_Body;
    bool m_IsTrigger = false;
};

/// Components that hear of the triggers their node's colliders meet, beside those colliders'
/// callbacks.
class TriggerReceiver {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerReceiver() = default;
};

}  // namespace engine
