#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/SharedObject.h"
#include "engine/base/WalkList.h"
#include "engine/math/Bounds.h"
#include "engine/world/Component.h"

namespace xgame {

/// Watches one target, normally the player, walk in and out of named boxes, and tells each box's
/// callback. It looks every few frames; areas added or removed take part or leave at the next look,
/// so callbacks may add and remove areas freely.
class XSceneAreaEvent : public engine::Component {
public:
    /// One watched box.
    class XSceneArea : public engine::SharedObject {
    public:
        static void Describe(engine::TypeBuilder<XSceneArea>& type);

        /// True on entering, false on leaving.
        engine::Callback<void(bool isEnter)> onChange;
        std::string name;
        engine::Bounds bounds;
    };
    using Area = std::shared_ptr<XSceneArea>;

    static void Describe(engine::TypeBuilder<XSceneAreaEvent>& type);
    /// Made on first use, on a node kept across scene loads.
    static XSceneAreaEvent& Instance();

    /// Takes part from the next look on. Names need not be unique.
    Area Add(const std::string& name, float px, float py, float pz, float sx, float sy, float sz,
             engine::Callback<void(bool isEnter)> onChange);
    /// Leaves at the next look, without a leave callback; by name, every area of the name does.
    /// One that has not taken part yet never will.
    void Remove(const Area& area);
    void Remove(const std::string& name);
    /// Forgets every area at once, calling none of them.
    void Clear();

    engine::Ref<engine::Transform> target;
    /// How many frames apart the looks are; less than 1 counts as 1.
    static inline int s_TickFrameCount = 5;

protected:
    void OnFrame() override;
    void OnDestroy() override { Clear(); }

private:
    void ApplyQueues();
    void Enter(engine::Vector3 position);
    void Leave(engine::Vector3 position);

    engine::WalkList<Area> m_AllAreas;
    engine::WalkList<Area> m_EnterAreas;
    std::vector<Area> m_WaitRemove;
    std::vector<Area> m_WaitAdd;
};

}  // namespace xgame
