/*
 * Adds a priority number to a group's playback: a request is turned away only while a sound with a
 * smaller number is still playing.
 */
#include "audio/XAudioPriorityGroup.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void XAudioPriorityGroup::Describe(engine::TypeBuilder<XAudioPriorityGroup>& type) {
    type.Method<&XAudioPriorityGroup::PlayAudioPriority>(
            "PlayAudioPriority(assetName, priority, volume, isLoop)")
        .Method<&XAudioPriorityGroup::ClearAll>("ClearAll");
}

void XAudioPriorityGroup::PlayAudioPriority(const std::string& assetName, int priority,
                                            float volume, bool isLoop) {
    // While a sound of priority 1 plays, a request with 2 ends here, but 1 or 0 replaces it.
    if (m_CurPriority < priority && GetPlaying(m_CurPlayName)) return;
    Clear();
    m_CurPlayName = assetName;
    m_CurPriority = priority;
    PlayAudio(assetName, volume, isLoop);
}

void XAudioPriorityGroup::ClearAll() {
    m_CurPriority = kDefaultPriority;
    m_CurPlayName.clear();
    Clear();
}

}  // namespace xgame
