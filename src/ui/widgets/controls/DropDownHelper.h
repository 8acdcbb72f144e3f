#pragma once

#include <vector>

#include "engine/world/Component.h"

namespace engine {
class Dropdown;
}

/// Shows the one node of a list that matches the chosen option of the dropdown beside it.
class DropDownHelper : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DropDownHelper>& type);

    /// Leaves everything as it is for an index outside the list.
    void RefreshView(int idx);

    std::vector<engine::Ref<engine::SceneNode>> activeObjects;

protected:
    void OnEnable() override;

private:
    void OnDropSelecteChange(int idx);

    engine::Ref<engine::Dropdown> m_Dropdown;
    bool m_IsListening = false;
};
