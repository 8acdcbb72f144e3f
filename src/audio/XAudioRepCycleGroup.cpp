/*
 * Cycles through a list of track names: the end of a track leads to the next one, at once or after
 * a pause, while the frame step sets the volume from the position in the clip. The index is
 * stepped before it is used, so -1 means that the first track comes next. A switch saves one list
 * with its index, and a reset puts that pair back.
 */
#include "audio/XAudioRepCycleGroup.h"

#include "engine/math/Scalar.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void XAudioRepCycleGroup::Describe(engine::TypeBuilder<XAudioRepCycleGroup>& type) {
    type.Method<&XAudioRepCycleGroup::SwitchPlayAudio>("SwitchPlayAudio(assetNames)")
        .Method<&XAudioRepCycleGroup::ResetOldPlay>("ResetOldPlay")
        .StoredField<&XAudioRepCycleGroup::fadeTime>("fadeTime")
        .StoredField<&XAudioRepCycleGroup::waitNextTime>("waitNextTime");
}

void XAudioRepCycleGroup::PlayAudio(Playlist assetNames) {
    m_AssetNames = std::move(assetNames);
    if (HoldsCurrentTrack()) return;
    m_CurrPlayIndex = -1;
    PlayNext();
}

void XAudioRepCycleGroup::SwitchPlayAudio(Playlist assetNames) {
    m_OldCurrPlayIndex = m_CurrPlayIndex;
    m_OldAssetNames = m_AssetNames;
    PlayAudio(std::move(assetNames));
}

void XAudioRepCycleGroup::ResetOldPlay() {
    // The index goes back first, because `PlayAudio` checks the restored list at this place to see
    // whether its track is still playing.
    m_CurrPlayIndex = m_OldCurrPlayIndex;
    PlayAudio(std::exchange(m_OldAssetNames, std::nullopt));
    // Whichever track plays now, the list goes on with its second.
    m_CurrPlayIndex = 0;
}

void XAudioRepCycleGroup::OnFrame() {
    XAudioGroup::OnFrame();
    for (const Player& player : GetAudioObjects()) {
        const auto& source = player->GetAudioSource();
        if (source && source->GetClip()) Fade(*source);
    }
}

void XAudioRepCycleGroup::OnAllPlayEnd() {
    if (waitNextTime > 0) {
        CallAfter(waitNextTime, [this] { PlayNext(); });
    } else {
        PlayNext();
    }
}

bool XAudioRepCycleGroup::HoldsCurrentTrack() const {
    return m_CurrPlayIndex >= 0 && m_CurrPlayIndex < GetTrackCount() &&
           GetPlaying((*m_AssetNames)[m_CurrPlayIndex]);
}

void XAudioRepCycleGroup::PlayNext() {
    const int count = GetTrackCount();
    // One round at most, so a list of nothing but empty names ends without a sound, and an empty
    // list never reaches the modulo. With three tracks and index 2, the next one tried is (2 + 1)
    // % 3 = 0.
    for (int tried = 0; tried < count; ++tried) {
        m_CurrPlayIndex = (m_CurrPlayIndex + 1) % count;
        const std::string name = (*m_AssetNames)[m_CurrPlayIndex];
        if (name.empty()) continue;
        PlayAudio(name, 1, false);
        return;
    }
}

void XAudioRepCycleGroup::Fade(engine::AudioSource& source) const {
    const float played = source.GetTime();
    const float left = source.GetClip()->GetLength() - played;
    // With a fade time of 3, the volume is 0.5 both 1.5 seconds after the start and 1.5 seconds
    // before the end. Where the two fades overlap in a short clip, the fade-in wins.
    if (played < fadeTime) {
        source.volume = engine::Clamp01(played / fadeTime);
    } else if (left <= fadeTime) {
        // A fade time of 0 gets here only when nothing is left to play, and must not become a
        // divisor.
        source.volume = fadeTime > 0 ? engine::Clamp01(left / fadeTime) : 0;
    }
}

}  // namespace xgame
