#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {
class SceneNode;
}

namespace xgame {

/// A stress-test holder of actions for test scenes. Nothing registers an action, so it stays idle;
/// it only cleans up its node when destroyed.
class CreateRandomGoods : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CreateRandomGoods>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    std::vector<engine::Ref<engine::SceneNode>> m_Objs;
    engine::Ref<engine::SceneNode> m_Node;
    float m_Time = 0;
    int m_RandomNum = 1;
    bool m_IsStart = true;
    std::vector<engine::Callback<void()>> m_FunctionList;
    int m_MethodIndex = 0;
    int m_HoleTime = 20;
};

}  // namespace xgame
