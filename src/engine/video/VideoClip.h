#pragma once

#include "engine/base/Asset.h"
#include "engine/script/Describable.h"
#include "engine/video/decode/VideoData.h"

namespace engine {

/// A video file in memory. It is decoded only as it plays.
class VideoClip : public Asset {
public:
    static void Describe(TypeBuilder<VideoClip>& type);

    VideoClip(VideoOrigin origin, VideoInfo info) : m_Origin(std::move(origin)), m_Info(info) {}

    int GetWidth() const { return m_Info.width; }
    int GetHeight() const { return m_Info.height; }
    double GetLength() const { return m_Info.length; }
    bool HasSound() const { return m_Info.hasSound; }
    const VideoOrigin& GetOrigin() const { return m_Origin; }

private:
    VideoOrigin m_Origin;
    VideoInfo m_Info;
};

}  // namespace engine
