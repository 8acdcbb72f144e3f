/*
 * Reads a video on a thread of its own and fills two bounded queues, one of pictures and one of
 * sounds, from which TakePicture and TakeSound draw. Sound packets are decoded as soon as they are
 * read, while picture packets wait in a list until the picture queue has room. m_Mutex guards both
 * queues and m_Progress, and m_Taken wakes the thread when an item is taken or the decoder is
 * destroyed. A failure ends up as text in Progress::error, together with isFinished.
 */
#include "engine/video/decode/VideoDecoder.h"

#include <algorithm>

#include "engine/video/decode/TrackDecoder.h"
#include "engine/video/decode/VideoFile.h"

namespace engine {
namespace {

constexpr std::size_t kPicturesAhead = 4;
constexpr std::size_t kSoundsAhead = 256;

// A file keeps sound up to a second or so away from its pictures. To reach it in time, pictures
// are read far ahead, but wait as packets, which are small.
constexpr std::size_t kPacketsAhead = 64;

}  // namespace

VideoDecoder::VideoDecoder(Request request) : m_Request(std::move(request)) {
    m_Progress.decodedUntil = m_Request.start;
    m_Thread = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        // The flag is set under the lock although it is atomic: otherwise the thread could test
        // its wait condition, miss both the change and the notification, and sleep on while join
        // waits for it.
        const std::lock_guard lock(m_Mutex);
        m_IsCancelled = true;
    }
    m_Taken.notify_one();
    m_Thread.join();
}

VideoDecoder::Progress VideoDecoder::GetProgress() const {
    const std::lock_guard lock(m_Mutex);
    Progress progress = m_Progress;
    if (!m_Pictures.empty()) progress.nextPicture = m_Pictures.front().start;
    // A full sound queue counts as ready because it stops all reading: if the waiting packets
    // yield no picture, nothing more comes until sound is taken.
    progress.isReady =
        progress.nextPicture || progress.isFinished || m_Sounds.size() >= kSoundsAhead;
    return progress;
}

void VideoDecoder::Run() {
    std::string error;
    try {
        Decode();
        // A start past the last picture may rightly yield none, so only a run from 0 treats that
        // as an error.
        if (!m_HasDecodedPicture && m_Request.start == 0) error = "the video holds no picture";
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    const std::lock_guard lock(m_Mutex);
    m_Progress.error = std::move(error);
    m_Progress.isFinished = true;
}

void VideoDecoder::Decode() {
    VideoFile file(m_Request.origin, m_IsCancelled);
    const VideoInfo info = file.GetInfo();
    const int width = m_Request.width > 0 ? m_Request.width : info.width;
    const int height = m_Request.height > 0 ? m_Request.height : info.height;
    {
        const std::lock_guard lock(m_Mutex);
        m_Progress.info = info;
    }
    if (m_Request.start > 0) file.Seek(m_Request.start);

    TrackDecoder pictures(file.GetPictureTrack(), file.GetStartTime());
    std::optional<TrackDecoder> sound;
    if (info.hasSound) sound.emplace(*file.GetSoundTrack(), file.GetStartTime());

    // The null packet that ends the file goes to both tracks, and draws out what they hold back.
    std::deque<ffmpeg::Ptr<AVPacket>> waiting;
    for (bool isAtEnd = false; !isAtEnd || !waiting.empty();) {
        const auto canRead = [&] {
            return !isAtEnd && waiting.size() < kPacketsAhead && m_Sounds.size() < kSoundsAhead;
        };
        const auto canDecode = [&] {
            return !waiting.empty() && m_Pictures.size() < kPicturesAhead;
        };
        std::unique_lock lock(m_Mutex);
        m_Taken.wait(lock, [&] { return m_IsCancelled || canRead() || canDecode(); });
        if (m_IsCancelled) return;
        // Decoding goes before reading. With 4 pictures queued the thread only reads, up to 64
        // packets ahead; once a picture is taken, it decodes again.
        const bool shouldDecode = canDecode();
        lock.unlock();

        if (shouldDecode) {
            pictures.Send(waiting.front().get());
            waiting.pop_front();
            ReceivePictures(pictures, width, height);
            continue;
        }
        ffmpeg::Ptr<AVPacket> packet = file.Read();
        isAtEnd = !packet;
        if (sound && (isAtEnd || sound->Owns(*packet))) {
            sound->Send(packet.get());
            ReceiveSounds(*sound);
        }
        if (isAtEnd || pictures.Owns(*packet)) waiting.push_back(std::move(packet));
    }
}

void VideoDecoder::ReceivePictures(TrackDecoder& track, int width, int height) {
    while (auto picture = track.ReceivePicture(width, height)) {
        m_HasDecodedPicture = true;
        // After a seek, decoding begins at an earlier key picture. For a start of 10, a picture
        // from 9.96 to 10 is dropped, one from 9.98 to 10.02 is kept, and so is one that both
        // starts and ends at 10.
        if (picture->start < m_Request.start && picture->end <= m_Request.start) continue;
        const std::lock_guard lock(m_Mutex);
        m_Progress.decodedUntil = std::max(m_Progress.decodedUntil, picture->end);
        m_Pictures.push_back(std::move(*picture));
    }
}

void VideoDecoder::ReceiveSounds(TrackDecoder& track) {
    while (auto sound = track.ReceiveSound()) {
        if (sound->end <= m_Request.start || sound->content.values.empty()) continue;
        const std::lock_guard lock(m_Mutex);
        m_Progress.decodedUntil = std::max(m_Progress.decodedUntil, sound->end);
        m_Sounds.push_back(std::move(*sound));
    }
}

}  // namespace engine
