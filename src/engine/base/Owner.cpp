/*
 * Watches an object in one of two ways: through a counted watch on its `ObjectBlock`, or through a
 * `std::weak_ptr`. Each `Owner` with a block holds one watch, taken on construction and given back
 * by the destructor.
 */
#include "engine/base/Owner.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

namespace engine {

Owner::Owner(ObjectBlock* block) : m_Block(block), m_IsSomebody(true) {
    if (m_Block) ++m_Block->watchers;
}

Owner::Owner(const Object* object) : Owner(object ? &object->GetBlock() : nullptr) {}

Owner::Owner(const SharedObject* object) : m_IsSomebody(true) {
    if (!object) return;
    m_Shared = object->weak_from_this();
    const std::weak_ptr<const SharedObject> never;
    // An empty `weak_ptr` orders equal to `never`, while an expired one does not, so `expired()`
    // could not tell these apart.
    if (!never.owner_before(m_Shared) && !m_Shared.owner_before(never)) {
        throw std::logic_error("no shared_ptr owns this " + ShortTypeName(typeid(*object)) +
                               " yet");
    }
}

Owner::Owner(const Owner& other)
    : m_Block(other.m_Block), m_Shared(other.m_Shared), m_IsSomebody(other.m_IsSomebody) {
    if (m_Block) ++m_Block->watchers;
}

// `other` is a copy with its own watch; after the swap its destructor gives back the old one.
Owner& Owner::operator=(Owner other) noexcept {
    std::swap(m_Block, other.m_Block);
    std::swap(m_Shared, other.m_Shared);
    m_IsSomebody = other.m_IsSomebody;
    return *this;
}

Owner::~Owner() {
    if (m_Block) m_Block->Unwatch();
}

bool Owner::operator==(const Owner& other) const {
    return m_IsSomebody == other.m_IsSomebody && m_Block == other.m_Block &&
           !m_Shared.owner_before(other.m_Shared) && !other.m_Shared.owner_before(m_Shared);
}

}  // namespace engine
