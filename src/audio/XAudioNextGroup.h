#pragma once

#include <deque>

#include "audio/XAudioGroup.h"

namespace xgame {

/// Plays sounds one after another.
class XAudioNextGroup : public XAudioGroup {
public:
    static void Describe(engine::TypeBuilder<XAudioNextGroup>& type);

    /// Plays at once, or else joins the queue, from which sounds play at volume 1.
    void PlayAudioNext(const std::string& assetName, float volume);
    /// Empties the queue too.
    void Clear() override;

private:
    void OnFrame() override;
    void OnPlayEnd(const Player& player) override;

    bool IsBusy() const { return m_PlayingAudio && !m_PlayingAudio->IsEnd(); }

    std::deque<std::string> m_NextPlayAudio;
    Player m_PlayingAudio;
};

}  // namespace xgame
