/*
 * Registers jump links by instance id, so that adding one twice has no effect, and counts the
 * groups that have started.
 */
#include "scene/triggers/AutoJumpGroup.h"

#include "engine/script/TypeBuilder.h"
#include "scene/triggers/AutoJumpLinks.h"

namespace xgame {

void AutoJumpGroup::Describe(engine::TypeBuilder<AutoJumpGroup>& type) {
    type.Property<&AutoJumpGroup::GetCount>("count")
        .Property<&AutoJumpGroup::IsJumpFinish>("jumpFinish")
        .Field<&AutoJumpGroup::jumpstep>("jumpstep")
        .StoredField<&AutoJumpGroup::groupName>("groupName");
}

void AutoJumpGroup::AddLink(AutoJumpLinks& link) {
    if (!m_Jumps.Contains(link.GetInstanceID())) m_Jumps.Set(link.GetInstanceID(), &link);
}

void AutoJumpGroup::RemoveLink(const AutoJumpLinks& link) {
    m_Jumps.Remove(link.GetInstanceID());
}

void AutoJumpGroup::OnStart() {
    ++s_Count;
    // Marks that this group was counted, so one destroyed before it started does not lower the
    // total.
    m_Counted = true;
    // The count already includes this group, so the first becomes "group_1".
    if (groupName.empty()) groupName = "group_" + std::to_string(s_Count);
}

void AutoJumpGroup::OnDestroy() {
    if (m_Counted) --s_Count;
}

}  // namespace xgame
