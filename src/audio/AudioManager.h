#pragma once

#include <map>
#include <string>

#include "audio/XAudioGroup.h"
#include "audio/XAudioPool.h"
#include "engine/script/TypeInfo.h"
#include "engine/sound/AudioMixer.h"

namespace xgame {

/// The sound service: the mixer, the named sound groups, the idle players, the listener and the
/// stored volumes.
class AudioManager : public engine::Component {
public:
    /// What `GetVolume` answers for a parameter that the mixer does not have.
    static constexpr float kNoVolume = -999;

    static void Describe(engine::TypeBuilder<AudioManager>& type);

    /// Loads the mixer. The caller runs the routine, and then reads `isInitSuccessful`.
    static engine::Routine Init();

    /// Warns and gives null for an unknown mixer group or a name that is taken. Throws unless
    /// `groupType` is an `XAudioGroup`.
    static engine::Ref<XAudioGroup> AddGroup(const std::string& groupName,
                                             const std::string& mixerGroupName,
                                             const engine::TypeInfo& groupType, bool isMulti,
                                             bool isOnly);
    static engine::Ref<XAudioGroup> GetGroup(const std::string& groupName);
    static engine::Ref<engine::AudioMixerGroup> GetMixerGroup(const std::string& mixerGroupName);

    /// Plays once in the group "GUI", if there is one. Scripts rely on `volume` being ignored.
    static void PlayGUIAudio(const std::string& assetName, float volume = 1);
    /// Plays once in the group "TaskTalk", if there is one.
    static void PlayTaskTalkAudio(const std::string& assetName);

    // Volumes are mixer parameters, in decibels. These two throw until the mixer has loaded.
    static void SetVolume(const std::string& name, float volume, bool isSave);
    static float GetVolume(const std::string& name);
    /// 0 if none was saved. It is for the scripts to apply it.
    static float GetSaveVolume(const std::string& name);

    /// The listener takes the target's position each frame, but not its rotation.
    static void Follow(engine::Ref<engine::Transform> target);
    static engine::Ref<engine::Transform> GetFollowTarget();

    static std::shared_ptr<XAudioPool> GetAudioPool();
    static void SetAudioPool(XAudioPool& pool);

    static inline bool s_IsInitSuccessful = false;

private:
    static AudioManager& Instance();

    void OnWake() override;
    void OnFrame() override;

    engine::Routine LoadMixer();
    void MapMixerGroups();
    engine::AudioMixer& Mixer() const;

    engine::Ref<engine::AudioMixer> m_AudioMixer;
    std::map<std::string, engine::Ref<engine::AudioMixerGroup>> m_AudioMixerGroupMap;
    std::map<std::string, engine::Ref<XAudioGroup>> m_XAudioGroups;
    engine::Ref<engine::Transform> m_AudioListenerTs;
    engine::Ref<engine::Transform> m_FollowTarget;
    std::shared_ptr<XAudioPool> m_AudioPool;
};

}  // namespace xgame
