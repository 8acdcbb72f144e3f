/*
 * Turns what the caller wishes for into playback, one frame step at a time. Prepare, Play, Pause
 * and Stop mainly record a wish; OnFrame then opens the video, waits until it is ready, advances
 * it and raises the notices. Changing the source closes the playback but keeps the wish, so the
 * next frame opens the new video. For a loop, a second playback is opened early and takes over at
 * the end.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/script/TypeBuilder.h"
#include "engine/video/Playback.h"

namespace engine {
namespace {

// Limits a start time, in seconds, while the length is still unknown and reads 0.
constexpr double kLatestTime = 1e6;

}  // namespace

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.StoredProperty<&VideoPlayer::m_Clip, &VideoPlayer::GetClip, &VideoPlayer::SetClip>("clip")
        .StoredProperty<&VideoPlayer::m_Url, &VideoPlayer::GetUrl, &VideoPlayer::SetUrl>("url")
        .StoredField<&VideoPlayer::targetTexture>("targetTexture")
        .StoredField<&VideoPlayer::targetAudioSource>("targetAudioSource")
        .StoredField<&VideoPlayer::playOnAwake>("playOnAwake")
        .StoredField<&VideoPlayer::isLooping>("isLooping")
        .StoredField<&VideoPlayer::skipOnDrop>("skipOnDrop")
        .Field<&VideoPlayer::onPrepared>("onPrepared")
        .Field<&VideoPlayer::onEnded>("onEnded")
        .Field<&VideoPlayer::onError>("onError")
        .Property<&VideoPlayer::IsPrepared>("isPrepared")
        .Property<&VideoPlayer::IsPlaying>("isPlaying")
        .Property<&VideoPlayer::GetTime, &VideoPlayer::SetTime>("time")
        .Property<&VideoPlayer::GetLength>("length")
        .Property<&VideoPlayer::GetWidth>("width")
        .Property<&VideoPlayer::GetHeight>("height")
        .Property<&VideoPlayer::GetTexture>("texture")
        .Method<&VideoPlayer::Prepare>("Prepare")
        .Method<&VideoPlayer::Play>("Play")
        .Method<&VideoPlayer::Pause>("Pause")
        .Method<&VideoPlayer::Stop>("Stop");
}

// Both are defined here because the header only declares Playback, and its unique_ptr needs the
// full type.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    if (clip == m_Clip) return;
    m_Clip = std::move(clip);
    if (m_Clip) m_Url.clear();
    Close();
}

void VideoPlayer::SetUrl(std::string url) {
    if (url == m_Url) return;
    m_Url = std::move(url);
    if (!m_Url.empty()) m_Clip = nullptr;
    Close();
}

void VideoPlayer::Prepare() {
    if (m_Wish == Wish::Stopped) m_Wish = Wish::Paused;
}

void VideoPlayer::Play() {
    // SetTime drops the finished playback, so the next frame opens a new one from the beginning.
    if (m_Playback && m_Wish == Wish::Paused && m_Playback->HasEnded()) SetTime(0);
    m_Wish = Wish::Playing;
}

void VideoPlayer::Pause() {
    m_Wish = Wish::Paused;
    if (m_Playback) m_Playback->SetPaused(true);
}

void VideoPlayer::Stop() {
    m_Wish = Wish::Stopped;
    Close();
}

double VideoPlayer::GetTime() const {
    return m_Playback ? m_Playback->GetTime() : m_StartTime;
}

void VideoPlayer::SetTime(double seconds) {
    // Seeking means opening again at the new time. m_Info and m_IsPrepared are kept, so onPrepared
    // does not fire a second time.
    m_Playback = nullptr;
    // With a length of 12, 20 becomes 12 and -3 becomes 0. A NaN fails the comparison and becomes
    // 0 too.
    m_StartTime = seconds > 0 ? std::min(seconds, GetLength() > 0 ? GetLength() : kLatestTime) : 0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnFrame() {
    if (!HasVideo()) return Close();
    if (m_Wish == Wish::Stopped) return;
    // The decoder scales to the size it was opened with, so a target of another size needs a new
    // playback from the same time.
    if (m_Playback && !FitsTarget(*m_Playback)) SetTime(GetTime());
    if (!m_Playback) m_Playback = Open(m_StartTime);

    const VideoDecoder::Progress progress = m_Playback->GetProgress();
    if (!progress.error.empty()) return Fail(progress.error);
    // Only the start is held back until the decoder is ready; once time has moved on, Playback
    // does its own waiting.
    if (!progress.isReady && m_Playback->GetTime() == m_Playback->GetRequest().start) return;
    if (isLooping && progress.isFinished && !m_NextLoop) m_NextLoop = Open(0);

    m_Info = progress.info;
    Advance();
    // A handler may stop the player and so destroy m_Playback. That is why the end is not looked
    // at in the frame that fires onPrepared.
    if (!std::exchange(m_IsPrepared, true)) {
        onPrepared();
    } else if (m_Wish == Wish::Playing && m_Playback->HasEnded()) {
        ReachEnd();
    }
}

std::unique_ptr<Playback> VideoPlayer::Open(double start) const {
    return std::make_unique<Playback>(
        VideoDecoder::Request{.origin = m_Clip ? m_Clip->GetOrigin() : VideoOrigin{nullptr, m_Url},
                              .start = start,
                              .width = targetTexture ? targetTexture->GetWidth() : 0,
                              .height = targetTexture ? targetTexture->GetHeight() : 0});
}

void VideoPlayer::Close() {
    m_Playback = nullptr;
    m_NextLoop = nullptr;
    m_IsPrepared = false;
    m_Info = {};
    m_StartTime = 0;
}

bool VideoPlayer::FitsTarget(const Playback& playback) const {
    const VideoDecoder::Request& request = playback.GetRequest();
    // Open asks for a width of 0 when there is no target, so that width marks a playback made
    // without one.
    if (!targetTexture) return request.width == 0;
    return request.width == targetTexture->GetWidth() &&
           request.height == targetTexture->GetHeight();
}

void VideoPlayer::Advance() {
    ChannelMix mix = targetAudioSource ? targetAudioSource->GetMix() : ChannelMix();
    // A disabled source silences the sound but leaves it running, so it is still in step when the
    // source comes back.
    if (targetAudioSource && !targetAudioSource->IsActiveAndEnabled()) mix.gain = 0;
    // Set before advancing, so a player that is only prepared still gets its first picture while
    // the clock stands still.
    m_Playback->SetPaused(m_Wish != Wish::Playing);
    if (const auto picture = m_Playback->Advance(mix, skipOnDrop)) Show(*picture);
}

void VideoPlayer::Show(const Picture& picture) {
    const Ref<RenderTexture> texture = GetTexture();
    if (!texture || texture->GetWidth() != picture.GetWidth() ||
        texture->GetHeight() != picture.GetHeight()) {
        // The player's own texture is replaced only when the picture size changes; otherwise the
        // same one is filled again.
        m_OwnTexture = MakeAsset<RenderTexture>(picture.GetWidth(), picture.GetHeight());
    }
    GetTexture()->SetPicture(picture);
}

void VideoPlayer::ReachEnd() {
    if (isLooping) {
        // If no next loop was opened yet, this leaves m_Playback null, and the next frame opens
        // one at m_StartTime, hence the 0 below.
        m_Playback = std::move(m_NextLoop);
        m_StartTime = 0;
    } else {
        Pause();
    }
    // Comes last, so that a handler may call Play, Stop or SetClip without having its choice
    // overwritten.
    onEnded();
}

void VideoPlayer::Fail(const std::string& reason) {
    // An address may carry a signature or a token after its "?", which must stay out of the log.
    const std::string name = m_Clip ? m_Clip->GetName() : m_Url.substr(0, m_Url.find('?'));
    const std::string error = name + ": " + reason;
    LogError(error);
    // Stopping comes before the notice, so a handler can set another video and play it at once.
    Stop();
    onError(error);
}

}  // namespace engine
