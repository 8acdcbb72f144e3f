/*
 * Keeps a queue of asset names behind the sound now playing. PlayAudioNext starts a sound or
 * queues its name, and OnFrame starts the next name once the current player has ended.
 */
#include "audio/XAudioNextGroup.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void XAudioNextGroup::Describe(engine::TypeBuilder<XAudioNextGroup>& type) {
    type.Method<&XAudioNextGroup::PlayAudioNext>("PlayAudioNext(assetName, volume)");
}

void XAudioNextGroup::PlayAudioNext(const std::string& assetName, float volume) {
    if (IsBusy()) return m_NextPlayAudio.push_back(assetName);
    m_PlayingAudio = GetGenAudioObject();
    m_PlayingAudio->Play(assetName, volume, false);
}

void XAudioNextGroup::Clear() {
    XAudioGroup::Clear();
    m_NextPlayAudio.clear();
    m_PlayingAudio = nullptr;
}

// Checked every frame, ahead of the base class's slower sweep, so the next sound need not wait for
// the ended player to be collected.
void XAudioNextGroup::OnFrame() {
    if (!m_NextPlayAudio.empty() && !IsBusy()) {
        const std::string next = std::move(m_NextPlayAudio.front());
        m_NextPlayAudio.pop_front();
        PlayAudioNext(next, 1);
    }
    XAudioGroup::OnFrame();
}

void XAudioNextGroup::OnPlayEnd(const Player& player) {
    // The pool may lend this player out again, and a pointer kept here would make IsBusy report
    // someone else's sound.
    if (player == m_PlayingAudio) m_PlayingAudio = nullptr;
}

}  // namespace xgame
