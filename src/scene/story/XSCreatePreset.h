#pragma once

#include "engine/world/Component.h"

namespace engine {
class SceneNode;
}

namespace xgame {

/// Shows a template under its own node. On a cut-scene camera ("camera…" or "…sxj…") it also
/// raises the level of detail, and keeps the instance's cameras from seeing what the game hides
/// from them or from hearing with a second listener.
class XSCreatePreset : public engine::Component {
public:
    static constexpr float kCameraLodBias = 999;

    static void Describe(engine::TypeBuilder<XSCreatePreset>& type);

private:
    void OnWake() override;
    void OnDestroy() override;

    bool IsStoryCamera() const;
    void PrepareCameras(engine::SceneNode& instance);

    engine::Ref<engine::SceneNode> m_RawSceneNode;
    engine::Ref<engine::SceneNode> m_Inatance;
    /// -1 until a camera raised the bias; a bias outside (-1, 10) is never put back.
    float m_OldlodBias = -1;
    /// 0 hides the game's own layers instead.
    int m_CameraLayerMask = 0;
};

}  // namespace xgame
