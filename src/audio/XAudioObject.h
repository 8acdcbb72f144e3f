#pragma once

#include <optional>
#include <string>

#include "engine/base/SharedObject.h"
#include "engine/math/Vector3.h"
#include "engine/sound/AudioSource.h"

namespace xgame {

/// A reusable sound player: a node with one audio source, the asset that it plays, and a play id.
class XAudioObject : public engine::SharedObject {
public:
    using AssetName = std::optional<std::string>;

    static void Describe(engine::TypeBuilder<XAudioObject>& type);

    /// Takes the node's audio source, or adds one.
    void Init(engine::SceneNode& node);

    /// If the clip came from the asset service, `Release` gives the caller's reference back.
    void Play(engine::AudioClip& clip, float volume, bool isLoop);
    /// Starts when the clip has loaded. The name that it already has only changes the volume.
    void Play(const AssetName& assetName, float volume, bool isLoop);
    void Set3DPosition(engine::Vector3 position);
    /// Falls silent, gives the clip back, and forgets the asset name and the mixer group.
    void Release();
    /// False while there is no clip yet. A player that has lost its source has ended.
    bool IsEnd() const;

    const engine::Ref<engine::SceneNode>& GetSceneNode() const { return m_SceneNode; }
    engine::Transform* GetTransform() const;
    const engine::Ref<engine::AudioSource>& GetAudioSource() const { return m_AudioSource; }
    /// Null when idle, or playing a clip that was given directly.
    const AssetName& GetAssetName() const { return m_AssetName; }

    float GetVolume() const { return m_AudioSource->volume; }
    void SetVolume(float volume) { m_AudioSource->volume = volume; }
    engine::Ref<engine::AudioMixerGroup> GetAudioMixerGroup() const;
    void SetAudioMixerGroup(engine::Ref<engine::AudioMixerGroup> group);

    int playId = 0;

private:
    void BeginPlay(const std::string& name);
    void Load(const std::string& assetName, bool isLoop);
    void Start(const engine::Ref<engine::AudioClip>& clip, bool isLoop, bool isFromCache);

    /// Counts up before use, so the first play id is 2.
    static inline unsigned s_Guid = 1;

    engine::Ref<engine::SceneNode> m_SceneNode;
    engine::Ref<engine::AudioSource> m_AudioSource;
    AssetName m_AssetName;
    /// Changes with the asset name; a load that began under another number is no longer wanted.
    unsigned m_Request = 0;
    /// The clip for which it took a reference itself.
    engine::Ref<engine::AudioClip> m_TakenClip;
};

}  // namespace xgame
