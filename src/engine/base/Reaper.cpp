/*
 * Ends objects in two stages: `EndDoomed` tears them down and buries them, and `FreeBuried` later
 * deletes them.
 */
#include "engine/base/Reaper.h"

#include "engine/base/Immortal.h"

namespace engine {
namespace {

/// Empties `queue` in order, including what `visit` adds to it.
template <class T, class Visit>
void Drain(std::vector<T>& queue, Visit visit) {
    // `visit` may grow the queue and move its storage, so the size is read anew and the item is
    // copied.
    for (std::size_t i = 0; i < queue.size(); ++i) visit(T(queue[i]));
    queue.clear();
}

}  // namespace

Reaper& Reaper::Get() {
    return Immortal<Reaper>();
}

void Reaper::End(Object& object) {
    if (object.m_Ending) return;
    // Set before `TearDown`, so that a nested `End` returns at once.
    object.m_Ending = true;
    object.TearDown();
    object.Bury();
}

void Reaper::Suspect(ObjectBlock& block) {
    // This watch is given back in `EndDoomed`, once the block has been examined.
    ++block.watchers;
    m_Suspects.push_back(&block);
}

bool Reaper::HasWork() const {
    return !m_Doomed.empty() || !m_Suspects.empty() || !m_Buried.empty();
}

void Reaper::EndDoomed() {
    Drain(m_Doomed, DestroyNow);
    Drain(m_Suspects, [](ObjectBlock* block) {
        if (block->object && block->refs == 0) End(*block->object);
        block->Unwatch();
    });
}

void Reaper::FreeBuried() {
    Drain(m_Buried, [](Object* object) { delete object; });
}

}  // namespace engine
