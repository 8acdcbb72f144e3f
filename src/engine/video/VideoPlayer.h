#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/sound/AudioSource.h"
#include "engine/video/VideoClip.h"
#include "engine/world/Component.h"

namespace engine {

class Playback;

/// Plays a clip or an address into a render texture, in real time whatever the time scale.
/// Disabling it stops it. Its notices come during its frame step, never from inside a call.
class VideoPlayer : public Component {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Giving a clip or an address clears the other. A player that was told to prepare or to play
    /// goes on with the new video, also when it had none before.
    const Ref<VideoClip>& GetClip() const { return m_Clip; }
    void SetClip(Ref<VideoClip> clip);
    /// A local path, or an http or https address.
    const std::string& GetUrl() const { return m_Url; }
    void SetUrl(std::string url);

    /// Opens the video and shows its first picture; then `onPrepared` fires.
    void Prepare();
    /// Prepares it if need be. After the end it starts over.
    void Play();
    void Pause();
    /// Closes the video, so that it has to be prepared again.
    void Stop();

    bool IsPrepared() const { return m_IsPrepared; }
    bool IsPlaying() const { return m_IsPrepared && m_Wish == Wish::Playing; }

    double GetTime() const;
    void SetTime(double seconds);

    /// These are 0 until it is prepared.
    double GetLength() const { return m_Info.length; }
    int GetWidth() const { return m_Info.width; }
    int GetHeight() const { return m_Info.height; }

    /// The target or, without one, a texture of the video's size, once there is a picture.
    Ref<RenderTexture> GetTexture() const { return targetTexture ? targetTexture : m_OwnTexture; }

    /// Pictures are stretched to fill it.
    Ref<RenderTexture> targetTexture;
    /// Gives the sound its volume, group and place. Without one it is heard as it is.
    Ref<AudioSource> targetAudioSource;
    bool playOnAwake = true;
    bool isLooping = false;
    /// Whether to leave pictures out, rather than slow down, when frames are too slow for them.
    bool skipOnDrop = true;

    Callback<void()> onPrepared;
    /// At the end, and at the end of every loop.
    Callback<void()> onEnded;
    /// The error has been logged, and the player has stopped.
    Callback<void(std::string error)> onError;

private:
    enum class Wish { Stopped, Paused, Playing };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;

    bool HasVideo() const { return m_Clip || !m_Url.empty(); }
    std::unique_ptr<Playback> Open(double start) const;
    void Close();
    bool FitsTarget(const Playback& playback) const;
    void Advance();
    void Show(const Picture& picture);
    void ReachEnd();
    void Fail(const std::string& reason);

    Ref<VideoClip> m_Clip;
    std::string m_Url;
    Wish m_Wish = Wish::Stopped;
    bool m_IsPrepared = false;
    VideoInfo m_Info;
    /// Where the next playback begins.
    double m_StartTime = 0;
    std::unique_ptr<Playback> m_Playback;
    /// Opened ahead, so that a loop has no gap.
    std::unique_ptr<Playback> m_NextLoop;
    Ref<RenderTexture> m_OwnTexture;
};

}  // namespace engine
