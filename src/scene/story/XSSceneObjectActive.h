#pragma once

#include <string>

#include "engine/world/Component.h"

namespace xgame {

/// Switches a node of the active scene each time it is enabled. `Revert` switches it off and on,
/// which starts again what runs on it.
class XSSceneObjectActive : public engine::Component {
public:
    enum class ActiveType { Active, Inactive, Revert };
    static constexpr engine::Enumerator<ActiveType> kActiveTypeNames[] = {
        {"Active", ActiveType::Active},
        {"Inactive", ActiveType::Inactive},
        {"Revert", ActiveType::Revert},
    };

    static void Describe(engine::TypeBuilder<XSSceneObjectActive>& type);

private:
    void OnEnable() override;

    /// Below the scene's root.
    std::string m_ObjectRelative;
    /// Stored as "activeType", since a template's "type" names the component.
    ActiveType m_Type = ActiveType::Revert;
};

}  // namespace xgame
