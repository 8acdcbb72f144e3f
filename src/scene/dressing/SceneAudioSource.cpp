/*
 * Sets up the AudioSource of its own node once, on starting. The source found there replaces the
 * stored one, and is null when the node has none.
 */
#include "scene/dressing/SceneAudioSource.h"

#include "engine/script/TypeBuilder.h"
#include "engine/sound/AudioSource.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void SceneAudioSource::Describe(engine::TypeBuilder<SceneAudioSource>& type) {
    type.Stored<&SceneAudioSource::m_Source>("m_source")
        .Stored<&SceneAudioSource::m_AudioName>("audioName")
        .Stored<&SceneAudioSource::m_Is3D>("is3D")
        .Property<&SceneAudioSource::GetSource>("source");
}

void SceneAudioSource::OnStart() {
    m_Source = GetNode().GetComponent<engine::AudioSource>();
    if (!m_Source) return;
    m_Source->playOnAwake = true;
    // A sound that is not 3D keeps the blend and rolloff it was given.
    if (!m_Is3D) return;
    m_Source->spatialBlend = 1;
    m_Source->rolloffMode = engine::AudioRolloffMode::Linear;
}

}  // namespace xgame
