#pragma once

#include <string>

#include "engine/world/Component.h"

namespace engine {
class AudioSource;
}

namespace xgame {

/// Readies the sound of its node to play when woken, placed in the world unless told otherwise.
class SceneAudioSource : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneAudioSource>& type);

    const engine::Ref<engine::AudioSource>& GetSource() const { return m_Source; }

private:
    void OnStart() override;

    engine::Ref<engine::AudioSource> m_Source;
    /// Kept for the content.
    std::string m_AudioName;
    bool m_Is3D = true;
};

}  // namespace xgame
