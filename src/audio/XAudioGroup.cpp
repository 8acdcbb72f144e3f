/*
 * Plays clips and assets on borrowed players and takes them back when they end. Each PlayAudio
 * gets a player from GetGenAudioObject, which lists it in m_AudioObjects, then starts it and
 * returns its play id. OnFrame sweeps that list at intervals, tells the subclass hooks what ended
 * and hands the players to the pool. Clear and OnDestroy empty the list without calling the hooks.
 */
#include "audio/XAudioGroup.h"

#include <algorithm>
#include <iterator>

#include "audio/AudioManager.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

using engine::AudioClip;
using engine::Vector3;

// Sweeps fall on frames 0, 5, 10 and so on, so a player that ends on frame 6 is collected on frame
// 10.
constexpr int kFramesPerSweep = 5;

// PlayAudio is overloaded, so its plain address is ambiguous. The signature given as template
// arguments selects one: <void, Playlist> picks the playlist version.
template <class Result, class... Args>
constexpr Result (XAudioGroup::*kPlayAudio)(Args...) = &XAudioGroup::PlayAudio;

}  // namespace

void XAudioGroup::Describe(engine::TypeBuilder<XAudioGroup>& type) {
    using Name = const std::string&;
    type.Method<kPlayAudio<int, AudioClip&, float, bool>>("PlayAudio(clip, volume, isLoop)")
        .Method<kPlayAudio<int, Name, float, bool>>("PlayAudio(assetName, volume, isLoop)")
        .Method<kPlayAudio<int, AudioClip&, Vector3, float>>("PlayAudio(clip, position, volume)")
        .Method<kPlayAudio<int, Name, Vector3, float>>("PlayAudio(assetName, position, volume)")
        .Method<kPlayAudio<void, Playlist>>("PlayAudio(assetNames)")
        .Method<&XAudioGroup::Clear>("Clear")
        .StoredField<&XAudioGroup::isMulti>("isMulti")
        .StoredField<&XAudioGroup::isOnly>("isOnly")
        .StoredField<&XAudioGroup::audioMixerGroup>("audioMixerGroup");
}

int XAudioGroup::PlayAudio(AudioClip& clip, float volume, bool isLoop) {
    const Player player = GetGenAudioObject();
    player->Play(clip, volume, isLoop);
    return player->playId;
}

int XAudioGroup::PlayAudio(const std::string& assetName, float volume, bool isLoop) {
    // This must come before a player is taken, since in a group without isMulti that would cut off
    // the very holder sought. The holder keeps its own volume and looping.
    if (const Player holder = isOnly ? GetPlaying(assetName) : nullptr) return holder->playId;
    const Player player = GetGenAudioObject();
    player->Play(assetName, volume, isLoop);
    return player->playId;
}

int XAudioGroup::PlayAudio(AudioClip& clip, Vector3 position, float volume) {
    const Player player = GetGenAudioObject();
    player->Play(clip, volume, false);
    // The position goes in after Play, because starting a sound sets the spatial blend back to 0.
    player->Set3DPosition(position);
    return player->playId;
}

int XAudioGroup::PlayAudio(const std::string& assetName, Vector3 position, float volume) {
    if (const Player holder = isOnly ? GetPlaying(assetName) : nullptr) return holder->playId;
    const Player player = GetGenAudioObject();
    player->Play(assetName, volume, false);
    player->Set3DPosition(position);
    return player->playId;
}

void XAudioGroup::Clear() {
    for (const Player& player : std::exchange(m_AudioObjects, {})) {
        AudioManager::GetAudioPool()->Release(player);
    }
}

void XAudioGroup::OnFrame() {
    if (engine::Time::FrameCount() % kFramesPerSweep != 0 || m_AudioObjects.empty()) return;
    CheckAudioObject();
    // The list was not empty on entry, so this fires only in the sweep that removed the last
    // player, and not on later idle frames.
    if (m_AudioObjects.empty()) OnAllPlayEnd();
}

void XAudioGroup::OnDestroy() {
    // The pool may be gone already, and the players' nodes go with this one.
    for (const Player& player : std::exchange(m_AudioObjects, {})) player->Release();
}

void XAudioGroup::CheckAudioObject() {
    // The ended players are gathered first, because OnPlayEnd may change the list, which would
    // break a loop running over it.
    std::vector<Player> ended;
    std::ranges::copy_if(m_AudioObjects, std::back_inserter(ended), &XAudioObject::IsEnd);
    for (const Player& player : ended) {
        OnPlayEnd(player);
        // If the hook called Clear, the player has already gone back; erase then removes 0 and it
        // is not released twice.
        if (std::erase(m_AudioObjects, player) > 0) AudioManager::GetAudioPool()->Release(player);
    }
}

XAudioGroup::Player XAudioGroup::GetPlaying(const std::string& assetName) const {
    const auto found = std::ranges::find_if(
        m_AudioObjects, [&](const Player& player) { return player->GetAssetName() == assetName; });
    return found != m_AudioObjects.end() ? *found : nullptr;
}

// Output and parent are set anew for every sound, since Release clears the mixer group and a
// pooled player may come from elsewhere. Adding at the back keeps the list oldest first, as
// TakePlayer expects.
XAudioGroup::Player XAudioGroup::GetGenAudioObject() {
    const Player player = TakePlayer();
    player->SetAudioMixerGroup(audioMixerGroup);
    player->GetSceneNode()->GetTransform().SetParent(&GetTransform());
    m_AudioObjects.push_back(player);
    return player;
}

// Without isMulti the oldest player is stopped and used again, without OnPlayEnd. If its audio
// source is gone, it is dropped and the pool supplies another.
XAudioGroup::Player XAudioGroup::TakePlayer() {
    if (!isMulti && !m_AudioObjects.empty()) {
        const Player oldest = m_AudioObjects.front();
        m_AudioObjects.erase(m_AudioObjects.begin());
        oldest->Release();
        if (oldest->GetAudioSource()) return oldest;
    }
    return AudioManager::GetAudioPool()->Get();
}

}  // namespace xgame
