#pragma once

#include "engine/content/AssetRequest.h"
#include "engine/world/Scenes.h"

namespace engine {

/// The loading of a scene. The world changes only once the whole scene has proved sound.
class SceneRequest final : public AssetRequest {
public:
    explicit SceneRequest(LoadSceneMode mode) : m_Mode(mode) {}

private:
    bool Finish() override;

    LoadSceneMode m_Mode;
};

}  // namespace engine
