/*
 * Resizes its own rectangle, one axis per call, to the size that the enabled layout sources on its
 * node settle on; an unconstrained axis keeps its size.
 */
#include "engine/canvas/layout/ContentSizeFitter.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    using Self = ContentSizeFitter;
    type.StoredProperty<&Self::m_HorizontalFit, &Self::GetHorizontalFit, &Self::SetHorizontalFit>(
            "horizontalFit")
        .StoredProperty<&Self::m_VerticalFit, &Self::GetVerticalFit, &Self::SetVerticalFit>(
            "verticalFit");
}

void ContentSizeFitter::ApplyLayout(int axis) {
    const FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (fit == FitMode::Unconstrained) return;
    const LayoutSizes sizes = Layout::GetSizes(GetTransform(), axis);
    // GetSizes raises the preferred size to at least the minimum, so a minimum of 40 and a
    // preference of 30 give 40 in either mode.
    GetTransform().SetSize(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace engine
