#pragma once

#include <optional>

#include "engine/video/decode/FFmpeg.h"
#include "engine/video/decode/VideoData.h"

namespace engine {

/// Turns one track's packets into pictures, or into stereo sound. Throws for damaged ones.
class TrackDecoder {
public:
    static constexpr int kSoundRate = 44'100;

    /// Times are counted from `startTime`.
    TrackDecoder(const AVStream& track, double startTime);

    bool Owns(const AVPacket& packet) const { return packet.stream_index == m_Track.index; }

    /// Null says that there are no more. Receive all that one packet gives before the next.
    void Send(const AVPacket* packet);
    std::optional<Timed<Picture>> ReceivePicture(int width, int height);
    std::optional<Timed<Samples>> ReceiveSound();

private:
    bool Receive();
    /// Gives the received frame's content its place in time.
    template <class Content>
    Timed<Content> Stamp(Content content, double duration);
    double GetPictureDuration() const;
    Picture Scale(int width, int height);
    Samples Resample();

    const AVStream& m_Track;
    double m_StartTime = 0;
    double m_LastEnd = 0;
    ffmpeg::Ptr<AVCodecContext> m_Codec;
    ffmpeg::Ptr<AVFrame> m_Frame = ffmpeg::Own(av_frame_alloc());
    ffmpeg::Ptr<SwsContext> m_Scaler;
    ffmpeg::Ptr<SwrContext> m_Resampler;
};

}  // namespace engine
