#include "ui/views/tree/ListTreeObj.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

void ListTreeObj::Describe(engine::TypeBuilder<ListTreeObj>& type) {
    type.StoredField<&ListTreeObj::template_>("template")
        .StoredField<&ListTreeObj::gap>("gap")
        .Property<&ListTreeObj::GetSize>("size")
        .Property<&ListTreeObj::GetTransform>("transform");
}

engine::Vector2 ListTreeObj::GetSize() {
    if (m_size == engine::Vector2() && GetTransform()) m_size = m_rect->GetSizeDelta();
    return m_size;
}

engine::Transform* ListTreeObj::GetTransform() {
    if (!m_rect && template_) m_rect = &template_->GetTransform().EnsureRect();
    return m_rect ? &*m_rect : nullptr;
}

}  // namespace xgame::XGUI
