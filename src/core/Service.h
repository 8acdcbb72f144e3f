#pragma once

#include <string_view>

#include "engine/base/Immortal.h"
#include "engine/world/SceneNode.h"

namespace xgame {

/// The scene node that carries a service. It is kept across scene loads.
struct ServiceNode {
    engine::Ref<engine::SceneNode> Make() const;

    std::string_view name;
    bool isUnderRoot = false;     ///< Goes under the node "xgame" when there is one.
    bool adoptsExisting = false;  ///< Takes a node that already has the name, and its component.
};

/// The one instance of the component `T`, made on first use:
///
///     TimerManager& TimerManager::Instance() { return
///     Service<TimerManager>::Get({"TimerManager"}); }
template <class T>
class Service {
public:
    /// Makes a new instance if the last was destroyed. It may be called from `T`'s own wake step.
    static T& Get(const ServiceNode& place) {
        Service& self = engine::Immortal<Service>();
        if (!self.m_Instance) {
            if (!self.m_Node) self.m_Node = place.Make();
            self.m_Instance = self.m_Node->template GetOrAddComponent<T>();
        }
        return *self.m_Instance;
    }

    /// Makes none, which is what destroy steps want.
    static engine::Ref<T> Find() { return engine::Immortal<Service>().m_Instance; }

private:
    engine::Ref<engine::SceneNode> m_Node;
    engine::Ref<T> m_Instance;
};

}  // namespace xgame
