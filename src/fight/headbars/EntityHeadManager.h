#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/base/WalkMap.h"
#include "engine/script/Describable.h"

namespace xgame::fight {

class EntityHead;

/// The registered head bars, moved once a frame, last in the fight driver's late step, while
/// started. Main thread only.
class EntityHeadManager : public engine::SharedObject {
public:
    using Bars = engine::WalkMap<int, engine::Ref<EntityHead>>;

    static void Describe(engine::TypeBuilder<EntityHeadManager>& type);
    /// Made on first use, and then stepped by the fight driver.
    static EntityHeadManager& Instance();
    static std::shared_ptr<EntityHeadManager> Shared();

    void Start() { m_Start = true; }
    void Stop() { m_Start = false; }
    void UpdateEx(float deltaTime, float time);
    /// Keeps a bar already registered for the same node.
    void AddItem(EntityHead* bar);
    void RemoveItem(EntityHead* bar);
    /// Keeps only the bars of category 0.
    void RemoveAll();

    bool IsStarted() const { return m_Start; }
    const Bars& GetTotalBars() const { return m_TotalBars; }

private:
    EntityHeadManager() = default;

    Bars m_TotalBars;
    bool m_Start = false;
};

}  // namespace xgame::fight
