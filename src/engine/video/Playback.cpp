/*
 * Keeps one video's pictures and sound in step by following the sound device's clock. Each Advance
 * adds the time since the last reading, takes the picture that is due, and queues sound up to half
 * a second ahead. An empty m_Clock means paused, so a pause adds no time.
 */
#include "engine/video/Playback.h"

#include <algorithm>
#include <utility>

#include "engine/sound/output/SoundDevice.h"

namespace engine {
namespace {

/// How many seconds of sound the device holds, to play on through a slow frame.
constexpr double kSoundLead = 0.5;

}  // namespace

// m_Time reads its start from the decoder's request, so m_Decoder must stay declared before it.
Playback::Playback(VideoDecoder::Request request)
    : m_Decoder(std::move(request)), m_Time(GetRequest().start) {}

bool Playback::HasEnded() const {
    const VideoDecoder::Progress progress = GetProgress();
    return progress.isFinished && progress.error.empty() && !progress.nextPicture &&
           m_Time >= progress.decodedUntil;
}

void Playback::SetPaused(bool isPaused) {
    if (isPaused == !m_Clock) return;
    m_Clock = isPaused ? std::nullopt : std::optional(SoundDevice::Get().Now());
    if (m_Sound) m_Sound->SetPaused(isPaused);
}

std::optional<Picture> Playback::Advance(const ChannelMix& mix, bool maySkip) {
    if (!m_Clock) return TakePicture(true);

    const VideoDecoder::Progress progress = GetProgress();
    const double now = SoundDevice::Get().Now();
    const double before = m_Time;
    const double elapsed = std::max(now - *std::exchange(m_Clock, now), 0.0);
    // Time stops where decoding has got to: from 2.0 with 0.1 elapsed and sound and pictures
    // decoded until 2.05, it becomes 2.05.
    m_Time = std::min(m_Time + elapsed, progress.decodedUntil);
    std::optional<Picture> picture = TakePicture(maySkip);
    if (const auto next = GetProgress().nextPicture; next && !maySkip) {
        // The clock falls back to the next waiting picture, but not behind where this step began.
        // Going from 1.00 to 1.10 with the next picture at 1.06 gives 1.06.
        m_Time = std::clamp(*next, before, m_Time);
    }
    FeedSound(mix);
    return picture;
}

std::optional<Picture> Playback::TakePicture(bool maySkip) {
    std::optional<Picture> latest;
    while (auto picture = m_Decoder.TakePicture(m_Time)) {
        latest = std::move(picture->content);
        if (!maySkip) break;
    }
    return latest;
}

void Playback::FeedSound(const ChannelMix& mix) {
    if (m_Sound) m_Sound->SetMix(mix);
    // The first piece waits for its time, because the device plays it at once.
    while (const auto piece = m_Decoder.TakeSound(m_Time + (m_Sound ? kSoundLead : 0))) {
        if (piece->end <= m_Time) continue;
        if (!m_Sound) m_Sound.emplace().SetMix(mix);
        m_Sound->Append(piece->content);
    }
}

}  // namespace engine
