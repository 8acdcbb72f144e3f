/*
 * Keeps a list of nodes in step with a dropdown, so that only the node at the chosen index is
 * active.
 */
#include "ui/widgets/controls/DropDownHelper.h"

#include "engine/canvas/controls/Dropdown.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

void DropDownHelper::Describe(engine::TypeBuilder<DropDownHelper>& type) {
    type.StoredField<&DropDownHelper::activeObjects>("activeObjects")
        .Method<&DropDownHelper::RefreshView>("RefreshView(idx)");
}

void DropDownHelper::RefreshView(int idx) {
    if (idx < 0 || idx >= static_cast<int>(activeObjects.size())) return;
    // A copy: activating a node runs its scripts, which may change the list.
    const auto objects = activeObjects;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (objects[i]) objects[i]->SetActive(i == idx);
    }
}

void DropDownHelper::OnEnable() {
    // The flag is set only once a dropdown is found, so a later enable tries again, while a
    // repeated one cannot add the listener twice.
    if (m_IsListening) return;
    m_Dropdown = GetNode().GetComponent<engine::Dropdown>();
    if (!m_Dropdown) return;
    m_IsListening = true;
    m_Dropdown->onValueChanged.Add(this, &DropDownHelper::OnDropSelecteChange);
    // Matches the nodes to the current value before any change is reported.
    RefreshView(m_Dropdown->GetValue());
}

void DropDownHelper::OnDropSelecteChange(int) {
    if (m_Dropdown) RefreshView(m_Dropdown->GetValue());
}
