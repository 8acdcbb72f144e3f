/*
 * Wraps one audio source that plays either a given clip or an asset by name. Init must come first,
 * as playing uses the node and source that it stores. A named asset starts at once from the cache
 * or after a load, and both ways lead to Start, which remembers the clip so that it can be given
 * back. The request number ties a load to the Play that asked for it; Release raises it and
 * empties the source for the next use.
 */
#include "audio/XAudioObject.h"

#include "assets/AssetUtility.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

using namespace AssetManagement;
using engine::AudioClip;
using engine::Ref;

// A clip that the cache does not hold is left alone.
void GiveBack(const Ref<engine::Object>& clip) {
    if (AssetCache::ContainsRawObject(clip)) AssetUtility::DestroyAsset(clip);
}

}  // namespace

void XAudioObject::Describe(engine::TypeBuilder<XAudioObject>& type) {
    using P = XAudioObject;
    type.Constructor<>()
        .Method<&P::Init>("Init(node)")
        .Method<static_cast<void (P::*)(AudioClip&, float, bool)>(&P::Play)>(
            "Play(clip, volume, isLoop)")
        .Method<static_cast<void (P::*)(const AssetName&, float, bool)>(&P::Play)>(
            "Play(assetName, volume, isLoop)")
        .Method<&P::Set3DPosition>("Set3DPosition(position)")
        .Method<&P::Release>("Release")
        .Method<&P::IsEnd>("IsEnd")
        .Field<&P::playId>("playId")
        .Property<&P::GetSceneNode>("sceneNode")
        .Property<&P::GetTransform>("transform")
        .Property<&P::GetAudioSource>("audioSource")
        .Property<&P::GetAssetName>("assetName")
        .Property<&P::GetVolume, &P::SetVolume>("volume")
        .Property<&P::GetAudioMixerGroup, &P::SetAudioMixerGroup>("audioMixerGroup");
}

void XAudioObject::Init(engine::SceneNode& node) {
    m_AudioSource = &node.GetOrAddComponent<engine::AudioSource>();
    m_SceneNode = &node;
}

void XAudioObject::Play(AudioClip& clip, float volume, bool isLoop) {
    SetVolume(volume);
    BeginPlay(clip.GetName());
    Start(&clip, isLoop, false);
}

void XAudioObject::Play(const AssetName& assetName, float volume, bool isLoop) {
    SetVolume(volume);
    // Asking again for the current asset changes only the volume: the sound runs on with the same
    // play id. Release forgets the name, so after it the same asset starts afresh.
    if (assetName == m_AssetName) return;
    const std::string name = assetName.value_or("");
    BeginPlay(name);
    m_AssetName = assetName;
    // Outdates any load still under way: if request 3 is loading, this makes it 4, and the
    // callback that captured 3 does nothing.
    ++m_Request;
    if (const auto clip = AssetCache::GetRawObject<AudioClip>(name)) {
        Start(clip, isLoop, true);
    } else {
        Load(name, isLoop);
    }
}

void XAudioObject::Set3DPosition(engine::Vector3 position) {
    m_SceneNode->GetTransform().SetPosition(position);
    m_AudioSource->spatialBlend = 1;
}

void XAudioObject::Release() {
    m_AssetName.reset();
    ++m_Request;
    const Ref<AudioClip> taken = std::exchange(m_TakenClip, nullptr);
    // The remembered clip goes first; without one, the source's clip is offered, and GiveBack
    // drops it only if the cache holds it.
    GiveBack(taken || !m_AudioSource ? taken : m_AudioSource->GetClip());
    // The source can be gone before the player is, and the steps below would use it.
    if (!m_AudioSource) return;
    m_AudioSource->SetClip(nullptr);
    SetAudioMixerGroup(nullptr);
}

// A source without a clip is not ended, which keeps a player that is still loading from being
// swept up. A lost source counts as ended.
bool XAudioObject::IsEnd() const {
    return !m_AudioSource || (m_AudioSource->GetClip() && !m_AudioSource->IsPlaying());
}

engine::Transform* XAudioObject::GetTransform() const {
    return m_SceneNode ? &m_SceneNode->GetTransform() : nullptr;
}

Ref<engine::AudioMixerGroup> XAudioObject::GetAudioMixerGroup() const {
    return m_AudioSource->outputAudioMixerGroup;
}

void XAudioObject::SetAudioMixerGroup(Ref<engine::AudioMixerGroup> group) {
    m_AudioSource->outputAudioMixerGroup = std::move(group);
}

// The id is given out before any load finishes, so a group can return it at once. The blend is
// reset because the last sound may have had a position.
void XAudioObject::BeginPlay(const std::string& name) {
    playId = static_cast<int>(++s_Guid);
    m_SceneNode->SetName(name);
    m_AudioSource->spatialBlend = 0;
}

void XAudioObject::Load(const std::string& assetName, bool isLoop) {
    const auto loader = AssetUtility::LoadAsset<AudioClip>(assetName);
    if (!loader) return;
    // By the time the load ends, the player may have been released, given another asset or lost
    // its source; each case is checked before the clip is started.
    loader->onComplete.Add(this, [this, request = m_Request, isLoop](AssetInternalLoader& done) {
        if (request != m_Request || !m_AudioSource || !done.GetError().empty()) return;
        if (const auto clip = done.GetRawObject<AudioClip>()) Start(clip, isLoop, true);
    });
}

void XAudioObject::Start(const Ref<AudioClip>& clip, bool isLoop, bool isFromCache) {
    // The new clip is recorded and the one it replaces is given back. A clip passed in by the
    // caller is recorded as null, since this player took no reference to it.
    GiveBack(std::exchange(m_TakenClip, isFromCache ? clip : nullptr));
    m_AudioSource->loop = isLoop;
    m_AudioSource->SetClip(clip);
    m_AudioSource->Play();
}

}  // namespace xgame
