/*
 * Passes requests for a rebuild on to `Layout` and ensures the node's rectangle on waking.
 */
#include "engine/canvas/layout/LayoutComponent.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/world/Transform.h"

namespace engine {

void LayoutComponent::MarkDirty() {
    Layout::MarkDirty(GetTransform());
}

void LayoutComponent::OnWake() {
    GetTransform().EnsureRect();
}

}  // namespace engine
