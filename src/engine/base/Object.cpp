/*
 * Keeps an object's handle block until both its references and its watchers are gone, and hands
 * objects that end to the `Reaper`.
 */
#include "engine/base/Object.h"

#include "engine/base/Log.h"
#include "engine/base/Reaper.h"

namespace engine {

void ObjectBlock::Unwatch() {
    if (--watchers == 0 && refs == 0) delete this;
}

void ObjectBlock::OnUnreferenced() {
    if (watchers == 0) {
        delete this;
    } else if (object && endsWhenUnreferenced) {
        Reaper::Get().Suspect(*this);
    }
}

Object::Object() {
    static std::int32_t s_LastId = 0;
    m_Block = new ObjectBlock{.object = this, .id = ++s_LastId, .watchers = 1};
}

Object::~Object() {
    m_Block->object = nullptr;
    // Gives up the watch held for the object's own memory; the block goes now unless handles
    // remain.
    m_Block->Unwatch();
}

void Object::TearDown() {
    Guarded([this] { OnDestroy(); });
}

void Object::Bury() {
    if (!IsAlive()) return;
    m_Ending = true;
    m_Block->object = nullptr;
    Reaper::Get().Bury(*this);
}

}  // namespace engine
