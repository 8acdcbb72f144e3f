/*
 * Holds the settings of a group and tells the nodes below when one of them changes. An alpha
 * change takes the cheap way and only queues graphics again, while the switches that observers may
 * depend on notify each of them.
 */
#include "engine/canvas/containers/CanvasGroup.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/containers/Surroundings.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    using Self = CanvasGroup;
    type.StoredProperty<&Self::m_Alpha, &Self::GetAlpha, &Self::SetAlpha>("alpha")
        .StoredProperty<&Self::m_Interactable, &Self::IsInteractable, &Self::SetInteractable>(
            "interactable")
        .StoredProperty<&Self::m_BlocksRaycasts, &Self::BlocksRaycasts, &Self::SetBlocksRaycasts>(
            "blocksRaycasts")
        .StoredProperty<&Self::m_IgnoreParentGroups, &Self::IgnoresParentGroups,
                        &Self::SetIgnoreParentGroups>("ignoreParentGroups")
        .Function<&Self::AllowsInteraction>("AllowsInteraction(node)");
}

bool CanvasGroup::AllowsInteraction(const Transform& node) {
    // The list ends with the first group that ignores its parents, so groups above that one have
    // no say. With no group at all the answer is true.
    const auto groups = Surroundings::Of(node, Surroundings::Masking::None).groups;
    return std::all_of(groups.begin(), groups.end(),
                       [](const Ref<CanvasGroup>& group) { return group->m_Interactable; });
}

void CanvasGroup::SetAlpha(float alpha) {
    // NaN fails the comparison and becomes 0. Stored as it is, it would differ from itself and
    // cause a refresh on each call.
    alpha = alpha > 0 ? Clamp01(alpha) : 0;
    if (std::exchange(m_Alpha, alpha) != alpha) RefreshGraphics();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) != interactable) NotifyObservers();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignores) {
    if (std::exchange(m_IgnoreParentGroups, ignores) != ignores) NotifyObservers();
}

}  // namespace engine
