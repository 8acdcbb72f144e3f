#pragma once

#include <vector>

#include "engine/world/Component.h"

namespace engine {
class SceneNode;
}

namespace xgame {

/// Shows some nodes and hides others; with `playAutomatically`, while it is enabled.
class SceneObjActive : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneObjActive>& type);

    /// Shows `showObjs` and hides `hideObjs`, or the other way round.
    void SetObjActive(bool isShow);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Ref<engine::SceneNode>> m_ShowObjs;
    std::vector<engine::Ref<engine::SceneNode>> m_HideObjs;
    bool m_PlayAutomatically = false;
};

}  // namespace xgame
