/*
 * Registers the element's settings under their script names and hands out its stored sizes one
 * axis at a time.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/script/TypeBuilder.h"

namespace engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    using Self = LayoutElement;
    // Each name is tied to the field and to its accessors, and the setters mark the layout dirty.
    type.StoredProperty<&Self::m_IgnoreLayout, &Self::GetIgnoreLayout, &Self::SetIgnoreLayout>(
            "ignoreLayout")
        .StoredProperty<&Self::m_MinWidth, &Self::GetMinWidth, &Self::SetMinWidth>("minWidth")
        .StoredProperty<&Self::m_MinHeight, &Self::GetMinHeight, &Self::SetMinHeight>("minHeight")
        .StoredProperty<&Self::m_PreferredWidth, &Self::GetPreferredWidth,
                        &Self::SetPreferredWidth>("preferredWidth")
        .StoredProperty<&Self::m_PreferredHeight, &Self::GetPreferredHeight,
                        &Self::SetPreferredHeight>("preferredHeight")
        .StoredProperty<&Self::m_FlexibleWidth, &Self::GetFlexibleWidth, &Self::SetFlexibleWidth>(
            "flexibleWidth")
        .StoredProperty<&Self::m_FlexibleHeight, &Self::GetFlexibleHeight,
                        &Self::SetFlexibleHeight>("flexibleHeight");
}

// Unset sizes go out negative, as no wish: with a minimum width of 50 alone, axis 0 gives {50, -1,
// -1}.
LayoutSizes LayoutElement::GetLayoutSizes(int axis) {
    if (axis == 0) return {m_MinWidth, m_PreferredWidth, m_FlexibleWidth};
    return {m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

}  // namespace engine
