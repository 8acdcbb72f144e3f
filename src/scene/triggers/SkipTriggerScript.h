#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {
class OffMeshLink;
}

namespace xgame {

/// A jump gate: a trigger box, the navigation link through it, and the jump ids that the auto-jump
/// agent hands to the scripts for each way. Its node is tagged "SkipGate".
class SkipTriggerScript : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SkipTriggerScript>& type);

    std::string jumpIdForward = "100";
    std::string jumpIdBack = "100";
    /// The link on the same node; null when there is none.
    engine::Ref<engine::OffMeshLink> offLink;

protected:
    void OnWake() override;
};

}  // namespace xgame
