#pragma once

#include <vector>

#include "audio/XAudioObject.h"

namespace xgame {

/// Plays sounds through one mixer group, with players that it borrows from the shared pool.
class XAudioGroup : public engine::Component {
public:
    using Playlist = std::optional<std::vector<std::string>>;

    static void Describe(engine::TypeBuilder<XAudioGroup>& type);

    // These return the play id. A sound with a position comes from there, and does not loop.
    int PlayAudio(engine::AudioClip& clip, float volume, bool isLoop);
    int PlayAudio(const std::string& assetName, float volume, bool isLoop);
    int PlayAudio(engine::AudioClip& clip, engine::Vector3 position, float volume);
    int PlayAudio(const std::string& assetName, engine::Vector3 position, float volume);
    /// Only a group that has a playlist does anything with it.
    virtual void PlayAudio(Playlist) {}

    /// Stops every sound, without any notice of its end.
    virtual void Clear();

    /// Several sounds at once; otherwise a new sound cuts the old one off.
    bool isMulti = false;
    /// Asking for an asset that the group already holds starts nothing and gives the holder's id.
    bool isOnly = false;
    engine::Ref<engine::AudioMixerGroup> audioMixerGroup;

protected:
    using Player = std::shared_ptr<XAudioObject>;

    /// Every few frames, returns the players that have ended to the pool.
    void OnFrame() override;
    void OnDestroy() override;

    virtual void CheckAudioObject();
    virtual void OnPlayEnd(const Player&) {}
    /// The last player has ended and gone.
    virtual void OnAllPlayEnd() {}

    /// The first holder of the asset, whether it is loading, playing or has just ended.
    Player GetPlaying(const std::string& assetName) const;
    /// The player for the next sound.
    Player GetGenAudioObject();
    /// Oldest first.
    const std::vector<Player>& GetAudioObjects() const { return m_AudioObjects; }

private:
    Player TakePlayer();

    std::vector<Player> m_AudioObjects;
};

}  // namespace xgame
