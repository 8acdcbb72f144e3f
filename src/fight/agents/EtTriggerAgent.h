#pragma once

#include <optional>
#include <string>

#include "core/fight/ActionX.h"
#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/world/Component.h"

namespace xgame::fight {

/// A distance trigger between its entity and the local player (`ETBoundAgent::focusTarget`): it
/// calls the scripts once when the player comes within `triggerDis`, and once when it leaves. The
/// entity steps it while it is armed, and gives it the entity's state.
class EtTriggerAgent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EtTriggerAgent>& type);

    void SetTriggerLocal(XGame::ActionX<> onTrigger, float dis);
    void SetTriggerLocal(XGame::ActionX<> onTrigger, XGame::ActionX<> onTriggerExit, float dis);
    /// Tests the distance in even frames.
    virtual void UpdateEx();
    /// Disarms, and drops the callbacks.
    virtual void ResetTrigger();
    void Clean() { ResetTrigger(); }

    XGame::ActionX<engine::Collider*> getTriggerEnter;
    std::string combineID;
    int entityType = -1;
    bool live = false;
    bool visible = false;
    bool inScnece = false;
    /// Armed.
    bool trigger = false;
    float triggerDis = 1;
    std::optional<std::string> stateName = "stand";
    /// The local player is within `triggerDis`.
    bool beenTrigger = false;

protected:
    void OnAttach() override;

private:
    XGame::ActionX<> m_OnLuaTrigger;
    XGame::ActionX<> m_OnLuaTriggerExit;
    engine::Ref<engine::Transform> m_Transform;
};

/// The local player's trigger agent: it also hands the jump gates it touches to the entity, and
/// the scene's play-effect triggers to the scripts.
class LocalEtTriggerAgent : public EtTriggerAgent, public engine::TriggerReceiver {
public:
    static void Describe(engine::TypeBuilder<LocalEtTriggerAgent>& type);

    void ResetTrigger() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void TriggerEnterLua(engine::Collider* other);

    XGame::ActionX<int, std::string> triggerEnter;
    /// Set by the scripts; nothing here raises it.
    XGame::ActionX<int, std::string> triggerExit;
};

}  // namespace xgame::fight
