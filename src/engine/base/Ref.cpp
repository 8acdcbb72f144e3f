/*
 * Words the error of a failed dereference and passes objects to the reaper, queued or at once.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

#include "engine/base/Reaper.h"
#include "engine/base/TypeName.h"

namespace engine {

void RefBase::ThrowMissing(const std::type_info& type) const {
    // A destroyed object leaves its block behind in the handle; a null handle has none.
    const char* const reason = m_Block ? " has been destroyed" : " is missing";
    throw std::runtime_error("the " + ShortTypeName(type) + reason);
}

void Destroy(const Ref<Object>& object) {
    if (object) Reaper::Get().Doom(*object);
}

void DestroyNow(const Ref<Object>& object) {
    if (object) Reaper::End(*object);
}

}  // namespace engine
