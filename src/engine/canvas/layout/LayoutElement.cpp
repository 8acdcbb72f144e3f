#include "engine/canvas/layout/LayoutElement.h"

#include "engine/script/TypeBuilder.h"

namespace engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    using Self = LayoutElement;
    type.Stored<&Self::m_IgnoreLayout>("ignoreLayout")
        .Stored<&Self::m_MinWidth>("minWidth")
        .Stored<&Self::m_MinHeight>("minHeight")
        .Stored<&Self::m_PreferredWidth>("preferredWidth")
        .Stored<&Self::m_PreferredHeight>("preferredHeight")
        .Stored<&Self::m_FlexibleWidth>("flexibleWidth")
        .Stored<&Self::m_FlexibleHeight>("flexibleHeight")
        .Property<&Self::GetIgnoreLayout, &Self::SetIgnoreLayout>("ignoreLayout")
        .Property<&Self::GetMinWidth, &Self::SetMinWidth>("minWidth")
        .Property<&Self::GetMinHeight, &Self::SetMinHeight>("minHeight")
        .Property<&Self::GetPreferredWidth, &Self::SetPreferredWidth>("preferredWidth")
        .Property<&Self::GetPreferredHeight, &Self::SetPreferredHeight>("preferredHeight")
        .Property<&Self::GetFlexibleWidth, &Self::SetFlexibleWidth>("flexibleWidth")
        .Property<&Self::GetFlexibleHeight, &Self::SetFlexibleHeight>("flexibleHeight");
}

LayoutSizes LayoutElement::GetLayoutSizes(int axis) {
    if (axis == 0) return {m_MinWidth, m_PreferredWidth, m_FlexibleWidth};
    return {m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

}  // namespace engine
