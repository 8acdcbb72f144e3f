#pragma once

#include "audio/XAudioGroup.h"

namespace xgame {

/// Plays a list of tracks round and round, with fades and pauses: the group for music.
class XAudioRepCycleGroup : public XAudioGroup {
public:
    static void Describe(engine::TypeBuilder<XAudioRepCycleGroup>& type);

    using XAudioGroup::PlayAudio;
    /// Starts at the top, unless the list has the playing track in the current place. Empty names
    /// are skipped.
    void PlayAudio(Playlist assetNames) override;
    /// The same, remembering the present list for `ResetOldPlay`.
    void SwitchPlayAudio(Playlist assetNames);
    void ResetOldPlay();

    /// Seconds of fading at either end of a track.
    float fadeTime = 3;
    /// Seconds between tracks. Neither `Clear` nor a new list ends a pause that has begun.
    float waitNextTime = 3;

private:
    void OnFrame() override;
    void OnAllPlayEnd() override;

    int GetTrackCount() const { return m_AssetNames ? static_cast<int>(m_AssetNames->size()) : 0; }
    bool HoldsCurrentTrack() const;
    void PlayNext();
    void Fade(engine::AudioSource& source) const;

    int m_CurrPlayIndex = 0;
    Playlist m_AssetNames;
    int m_OldCurrPlayIndex = 0;
    Playlist m_OldAssetNames;
};

}  // namespace xgame
