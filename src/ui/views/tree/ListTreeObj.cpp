/*
 * Describes a layer's row template to scripts and reads its size and rect from the template node
 * on first use.
 */
#include "ui/views/tree/ListTreeObj.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

void ListTreeObj::Describe(engine::TypeBuilder<ListTreeObj>& type) {
    type.StoredField<&ListTreeObj::templateNode>("template")
        .StoredField<&ListTreeObj::gap>("gap")
        .Property<&ListTreeObj::GetSize>("size")
        .Property<&ListTreeObj::GetTransform>("transform");
}

engine::Vector2 ListTreeObj::GetSize() {
    // A zero size counts as not read yet, so a template set later is still picked up.
    if (m_Size == engine::Vector2() && GetTransform()) m_Size = m_Rect->GetSizeDelta();
    return m_Size;
}

engine::Transform* ListTreeObj::GetTransform() {
    if (!m_Rect && templateNode) m_Rect = &templateNode->GetTransform().EnsureRect();
    return m_Rect ? &*m_Rect : nullptr;
}

}  // namespace xgame::XGUI
