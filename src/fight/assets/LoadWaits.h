#pragma once

#include <memory>
#include <string>

#include "engine/base/WalkList.h"
#include "fight/assets/MapftLoadWait.h"

namespace xgame::fight {

/// Gives back a reference that the asset cache counts on `object`; nothing for anything else.
void ReleaseCached(const engine::Ref<engine::Object>& object, float delay);

/// The pending loads of an agent or an effect, polled from its frame step. A completion may queue
/// further loads or drop them all; what it queues is polled from the next step on, and what it
/// drops never completes.
class LoadWaits {
public:
    using Wait = std::shared_ptr<MapftLoadWait>;

    /// Queues a load of `path` as `type`, tagged with `tag`; `complete` gets the loader, which has
    /// failed for a name the asset service does not know.
    void Add(const std::string& path, const engine::TypeInfo& type, int tag,
             MapftLoadWait::Completion complete);
    void Add(Wait wait) { m_Waits.Add(std::move(wait)); }
    /// Runs the completions of the loads that are over, in the order they were queued.
    void Poll();
    void Clear() { m_Waits.Clear(); }
    /// Drops the loads tagged with `tag`.
    void RemoveTagged(int tag);
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        m_Waits.RemoveIf(predicate);
    }

    std::size_t Size() const { return m_Waits.Size(); }
    bool IsEmpty() const { return m_Waits.IsEmpty(); }

private:
    engine::WalkList<Wait> m_Waits;
};

}  // namespace xgame::fight
