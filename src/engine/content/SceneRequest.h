#pragma once

#include "engine/content/AssetRequest.h"
#include "engine/world/Scene.h"

namespace engine {

/// The loading of a scene. The world changes only once the whole scene has proved sound.
class SceneRequest final : public AssetRequest {
public:
    explicit SceneRequest(Scene::LoadMode mode) : m_Mode(mode) {}

private:
    bool Finish() override;

    Scene::LoadMode m_Mode;
};

}  // namespace engine
