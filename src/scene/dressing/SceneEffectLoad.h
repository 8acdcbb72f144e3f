#pragma once

#include <string>

#include "engine/world/Component.h"

namespace engine {
class SceneNode;
}

namespace xgame {

/// Loads an effect template through the game interface and shows a copy under its own node, at the
/// template's local placement.
class SceneEffectLoad : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneEffectLoad>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void Place(const engine::Ref<engine::SceneNode>& piece);

    std::string m_PresetName;
    engine::Ref<engine::SceneNode> m_InstanceSceneNode;
    engine::Ref<engine::SceneNode> m_RawSceneNode;
    bool m_IsDestroy = false;
};

}  // namespace xgame
