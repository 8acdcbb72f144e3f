#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/script/Describable.h"
#include "engine/world/Component.h"

namespace xgame {

/// A volume on the layer "EtTrigger" that acts when an entity's collider enters it, leaves it, or
/// both, a set number of times. Once its uses are spent its collider goes off, and `Dead`, which a
/// kind calls when its effect has run, deactivates its node.
class Trigger : public engine::Component, public engine::TriggerReceiver {
public:
    enum class TriggerMode { Enter, Exit, EnterExit };
    static constexpr engine::Enumerator<TriggerMode> kTriggerModeNames[] = {
        {"Enter", TriggerMode::Enter},
        {"Exit", TriggerMode::Exit},
        {"EnterExit", TriggerMode::EnterExit},
    };
    /// What the local player's trigger agent does on entering it.
    enum class TriggerType { None, PlayEffect, CameraRotateFar };
    static constexpr engine::Enumerator<TriggerType> kTriggerTypeNames[] = {
        {"None", TriggerType::None},
        {"PlayEffect", TriggerType::PlayEffect},
        {"CameraRotateFar", TriggerType::CameraRotateFar},
    };
    static constexpr int kUnlimited = -1;
    static constexpr const char* kLayerName = "EtTrigger";

    static void Describe(engine::TypeBuilder<Trigger>& type);

    TriggerMode GetMode() const { return m_Mode; }
    int GetTriggerCount() const { return m_TriggerCount; }
    TriggerType GetCurTriggerType() const { return m_CurTriggerType; }
    /// Null before the trigger has started.
    engine::Collider* GetCollider() const { return m_Collider.Get(); }

    /// Deactivates the node once the uses are spent.
    void Dead();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool ActsOn(TriggerMode passage) const;
    /// Spends a use; a kind adds its effect.
    virtual void Execute(TriggerMode mode, engine::Collider& other);

private:
    bool HasUsesLeft() const;

    TriggerMode m_Mode = TriggerMode::Enter;
    int m_TriggerCount = 1;
    TriggerType m_CurTriggerType = TriggerType::None;
    engine::Ref<engine::Collider> m_Collider;
};

}  // namespace xgame
