#pragma once

#include <string>

#include "engine/world/Component.h"

namespace engine {
class SceneNode;
}

namespace xgame {

/// Keeps its node on another, every late frame: the one set in the template, or else the first
/// active node of a name below a target, looked for once.
class XSFollowTransform : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XSFollowTransform>& type);

private:
    void OnStart() override;
    void OnLateFrame() override;

    void FindTarget();

    engine::Ref<engine::Transform> m_CacheTransform;
    engine::Ref<engine::SceneNode> m_TargetObject;
    engine::Ref<engine::Transform> m_TargetNodeNameObject;
    std::string m_NodeName;
    bool m_IsFristFrame = false;
};

}  // namespace xgame
