/*
 * Runs the game's sound from one component, on which the static functions act through Instance.
 * OnWake builds the listener and the player pool; Init must then load the mixer and fill the map
 * of mixer groups, because AddGroup takes its output from there and refuses without it. Plays by
 * group name go through GetGroup to an XAudioGroup, which borrows its players from the pool.
 * Volume changes go to the mixer and, on request, to the local cache too.
 */
#include "audio/AudioManager.h"

#include <stdexcept>

#include "assets/AssetUtility.h"
#include "core/Service.h"
#include "core/XLogger.h"
#include "core/storage/LocalCacheUtility.h"
#include "engine/sound/AudioListener.h"
#include "engine/world/WorldMarshal.h"

namespace xgame {
namespace {

using engine::Ref;
using engine::SceneNode;

constexpr const char* kMixerAsset = "XGameAudioMixer.mixer";

// SetVolume and GetSaveVolume must build the same key, so both come here: "Music" gives
// "AudioManager.SetVolume.Music". Another prefix would lose sight of the volumes already saved.
std::string SaveKey(const std::string& parameter) {
    return "AudioManager.SetVolume." + parameter;
}

// An entry whose reference tests false counts as missing, so callers get either a usable object or
// null.
template <class T>
Ref<T> FindLive(const std::map<std::string, Ref<T>>& objects, const std::string& name) {
    const auto found = objects.find(name);
    return found != objects.end() && found->second ? found->second : nullptr;
}

// A missing group means silence, not an error. The play id is dropped, so the caller has no handle
// on the sound.
void PlayOnce(const std::string& groupName, const std::string& assetName) {
    if (const auto group = AudioManager::GetGroup(groupName)) group->PlayAudio(assetName, 1, false);
}

}  // namespace

void AudioManager::Describe(engine::TypeBuilder<AudioManager>& type) {
    type.Function<&Init>("Init")
        .Function<&AddGroup>("AddGroup(groupName, mixerGroupName, groupType, isMulti, isOnly)")
        .Function<&GetGroup>("GetGroup(groupName)")
        .Function<&GetMixerGroup>("GetMixerGroup(mixerGroupName)")
        .Function<&PlayGUIAudio>("PlayGUIAudio(assetName, volume)", 1.0f)
        .Function<&PlayTaskTalkAudio>("PlayTaskTalkAudio(assetName)")
        .Function<&SetVolume>("SetVolume(name, volume, isSave)")
        .Function<&GetVolume>("GetVolume(name)")
        .Function<&GetSaveVolume>("GetSaveVolume(name)")
        .Function<&Follow>("Follow(target)")
        .Property<&GetFollowTarget, &Follow>("followTarget")
        .Property<&GetAudioPool, &SetAudioPool>("s_AudioPool")
        .Field<&s_IsInitSuccessful>("isInitSuccessful");
}

engine::Routine AudioManager::Init() {
    return Instance().LoadMixer();
}

// All three checks come before the node is made, so a refused call leaves nothing behind in the
// scene.
Ref<XAudioGroup> AudioManager::AddGroup(const std::string& groupName,
                                        const std::string& mixerGroupName,
                                        const engine::TypeInfo& groupType, bool isMulti,
                                        bool isOnly) {
    if (!groupType.IsA(engine::TypeOf<XAudioGroup>())) {
        throw std::invalid_argument(groupType.name + " is not an XAudioGroup");
    }
    const auto mixerGroup = GetMixerGroup(mixerGroupName);
    if (!mixerGroup) {
        XLogger::WarningFormat(
            "AudioManager::AddAudioGroup  AudioMixerGroup not exist name={0}  type={1}",
            mixerGroupName, groupType.name);
        return nullptr;
    }
    if (GetGroup(groupName)) {
        XLogger::WarningFormat(
            "AudioManager::AddAudioGroup  m_XAudioGroups already exist name={0}  type={1}",
            groupName, groupType.name);
        return nullptr;
    }
    AudioManager& self = Instance();
    // The node is named after the type, not the group; groups are looked up through the map and
    // not by node name.
    const auto node = SceneNode::Create(std::string(groupType.ShortName()), &self.GetTransform());
    // The cast relies on the IsA check at the top.
    auto& group = static_cast<XAudioGroup&>(node->AddComponent(groupType));
    group.isMulti = isMulti;
    group.isOnly = isOnly;
    group.audioMixerGroup = mixerGroup;
    // Assignment, unlike emplace, also replaces an entry whose group is gone, which GetGroup
    // reported as free.
    return self.m_XAudioGroups[groupName] = &group;
}

Ref<XAudioGroup> AudioManager::GetGroup(const std::string& groupName) {
    return FindLive(Instance().m_XAudioGroups, groupName);
}

Ref<engine::AudioMixerGroup> AudioManager::GetMixerGroup(const std::string& mixerGroupName) {
    return FindLive(Instance().m_AudioMixerGroupMap, mixerGroupName);
}

void AudioManager::PlayGUIAudio(const std::string& assetName, float) {
    PlayOnce("GUI", assetName);
}

void AudioManager::PlayTaskTalkAudio(const std::string& assetName) {
    PlayOnce("TaskTalk", assetName);
}

void AudioManager::SetVolume(const std::string& name, float volume, bool isSave) {
    // Saving comes before the mixer is asked for, so the value is stored even when Mixer throws.
    if (isSave) LocalCacheUtility::SaveFloat(SaveKey(name), volume);
    Instance().Mixer().SetFloat(name, volume);
}

float AudioManager::GetVolume(const std::string& name) {
    return Instance().Mixer().GetFloat(name).value_or(kNoVolume);
}

float AudioManager::GetSaveVolume(const std::string& name) {
    return LocalCacheUtility::GetFloat(SaveKey(name));
}

void AudioManager::Follow(Ref<engine::Transform> target) {
    Instance().m_FollowTarget = std::move(target);
}

Ref<engine::Transform> AudioManager::GetFollowTarget() {
    return Instance().m_FollowTarget;
}

std::shared_ptr<XAudioPool> AudioManager::GetAudioPool() {
    AudioManager& self = Instance();
    // OnWake makes the pool, so a null pool means that it has not run.
    if (!self.m_AudioPool) throw std::runtime_error("the node \"AudioManager\" is inactive");
    return self.m_AudioPool;
}

void AudioManager::SetAudioPool(XAudioPool& pool) {
    Instance().m_AudioPool = engine::Share(pool);
}

AudioManager& AudioManager::Instance() {
    return Service<AudioManager>::Get({"AudioManager"});
}

// Both nodes become children of this one. The pool keeps its own as the place for its players, and
// the listener's transform is remembered for OnFrame to move.
void AudioManager::OnWake() {
    const auto listener = SceneNode::Create("AudioListener", &GetTransform());
    listener->AddComponent<engine::AudioListener>();
    m_AudioListenerTs = &listener->GetTransform();
    const auto parking = SceneNode::Create("AudioPool", &GetTransform());
    m_AudioPool = std::make_shared<XAudioPool>(parking->GetTransform());
}

void AudioManager::OnFrame() {
    // With no target, or once it is gone, the listener stays where it last was.
    if (m_FollowTarget && m_AudioListenerTs) {
        m_AudioListenerTs->SetPosition(m_FollowTarget->GetPosition());
    }
}

// Each failure ends the routine early and leaves the success flag as it was, so the caller learns
// of it from the flag and not from an exception.
engine::Routine AudioManager::LoadMixer() {
    const auto loader = AssetManagement::AssetUtility::LoadAsset<engine::AudioMixer>(kMixerAsset);
    if (!loader) co_return;
    co_await loader;
    // The reference is never given back, which keeps the mixer's bundle loaded.
    const auto mixer =
        loader->GetError().empty() ? loader->GetRawObject<engine::AudioMixer>() : nullptr;
    if (!mixer) {
        XLogger::ErrorFormat("AudioManager::Start loaded AudioMixer {0} ", loader->GetError());
        co_return;
    }
    // The mixer must be set before MapMixerGroups, which reads it.
    m_AudioMixer = mixer;
    s_IsInitSuccessful = true;
    MapMixerGroups();
}

// Groups are filed by bare name. When two share one, the first found keeps it and the other is
// only logged, so AddGroup can never reach the second.
void AudioManager::MapMixerGroups() {
    m_AudioMixerGroupMap.clear();
    for (const auto& group : m_AudioMixer->FindMatchingGroups("Master")) {
        if (m_AudioMixerGroupMap.emplace(group->GetName(), group).second) continue;
        XLogger::ErrorFormat("AudioManager::Start m_AudioMixerGroupMap exist key={0} ",
                             group->GetName());
    }
}

// Gives a reference, so callers need no null check of their own; before a successful Init it
// throws instead.
engine::AudioMixer& AudioManager::Mixer() const {
    if (!m_AudioMixer) throw std::runtime_error("the mixer has not loaded; run AudioManager.Init");
    return *m_AudioMixer;
}

}  // namespace xgame
