#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Immortal.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"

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
///
/// At shutdown the services go after every other node, each after those made later than it, so a
/// destroy step finds every service that it could find before. One is never made anew then.
template <class T>
class Service {
public:
    /// Makes a new instance if the last was destroyed, but not at shutdown. It may be called from
    /// `T`'s own wake step.
    static T& Get(const ServiceNode& place) {
        Service& self = engine::Immortal<Service>();
        if (!self.m_Instance) {
            if (self.m_WasMade && engine::World::IsShuttingDown()) {
                throw std::logic_error(std::string(place.name) + " is asked for after it has gone");
            }
            if (!self.m_Node) {
                self.m_Node = place.Make();
                engine::World::DestroyLast(self.m_Node);
            }
            self.m_WasMade = true;
            self.m_Instance = self.m_Node->template GetOrAddComponent<T>();
        }
        return *self.m_Instance;
    }

    /// Makes none, which is what destroy steps want.
    static engine::Ref<T> Find() { return engine::Immortal<Service>().m_Instance; }

private:
    engine::Ref<engine::SceneNode> m_Node;
    engine::Ref<T> m_Instance;
    bool m_WasMade = false;
};

}  // namespace xgame
