#pragma once

#include <optional>

#include "engine/sound/output/SoundStream.h"
#include "engine/video/decode/VideoDecoder.h"

namespace engine {

/// One run through a video: the clock that keeps its pictures and its sound together. It starts
/// out paused, and waits whenever the decoder has nothing more to give.
class Playback {
public:
    explicit Playback(VideoDecoder::Request request);

    const VideoDecoder::Request& GetRequest() const { return m_Decoder.GetRequest(); }
    VideoDecoder::Progress GetProgress() const { return m_Decoder.GetProgress(); }
    double GetTime() const { return m_Time; }
    bool HasEnded() const;

    void SetPaused(bool isPaused);

    /// Moves on to the present, feeds the sound, and gives the picture to show if it is a new one.
    /// Unless it may skip pictures, the clock waits for each to be shown.
    std::optional<Picture> Advance(const ChannelMix& mix, bool maySkip);

private:
    std::optional<Picture> TakePicture(bool maySkip);
    void FeedSound(const ChannelMix& mix);

    VideoDecoder m_Decoder;
    std::optional<SoundStream> m_Sound;
    double m_Time = 0;
    /// The sound clock's reading when the time last moved; nothing while paused.
    std::optional<double> m_Clock;
};

}  // namespace engine
