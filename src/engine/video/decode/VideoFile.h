#pragma once

#include <atomic>

#include "engine/video/decode/FFmpeg.h"
#include "engine/video/decode/VideoData.h"

namespace engine {

/// An open video, read packet by packet. Every call may block, and throws when the video is bad.
class VideoFile {
public:
    /// Another thread may set `isCancelled` to make a blocked call give up.
    VideoFile(VideoOrigin origin, const std::atomic<bool>& isCancelled);
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    VideoInfo GetInfo() const;
    const AVStream& GetPictureTrack() const { return *m_PictureTrack; }
    /// Null for a silent video.
    const AVStream* GetSoundTrack() const { return m_SoundTrack; }
    /// The time stamp, in seconds, at which the video begins.
    double GetStartTime() const;

    /// Goes to a key picture at or before that time, if the origin allows it.
    void Seek(double seconds);
    /// Null at the end.
    ffmpeg::Ptr<AVPacket> Read();

private:
    static int ReadBytes(void* self, std::uint8_t* to, int count);
    static std::int64_t SeekBytes(void* self, std::int64_t offset, int whence);

    void Open(const std::atomic<bool>& isCancelled);
    void FindTracks();

    VideoOrigin m_Origin;
    std::int64_t m_Position = 0;
    ffmpeg::Ptr<AVIOContext> m_Memory;
    ffmpeg::Ptr<AVFormatContext> m_Format;
    const AVStream* m_PictureTrack = nullptr;
    const AVStream* m_SoundTrack = nullptr;
};

}  // namespace engine
