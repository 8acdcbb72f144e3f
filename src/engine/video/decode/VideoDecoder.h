#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/video/decode/VideoData.h"

namespace engine {

class TrackDecoder;

/// Decodes a video once through, on a thread of its own, a little ahead of whoever takes from it.
class VideoDecoder {
public:
    struct Request {
        VideoOrigin origin;
        double start = 0;
        /// Of the pictures wanted; 0 for the video's own.
        int width = 0;
        int height = 0;
    };

    struct Progress {
        VideoInfo info;
        /// There is enough to begin playing.
        bool isReady = false;
        /// Nothing more will come.
        bool isFinished = false;
        /// Up to this time there is something to play.
        double decodedUntil = 0;
        /// The start of the picture that waits to be taken, if any does.
        std::optional<double> nextPicture;
        std::string error;
    };

    explicit VideoDecoder(Request request);
    ~VideoDecoder();

    const Request& GetRequest() const { return m_Request; }
    Progress GetProgress() const;

    /// The next one, if it starts no later than `time`.
    std::optional<Timed<Picture>> TakePicture(double time) { return Take(m_Pictures, time); }
    std::optional<Timed<Samples>> TakeSound(double time) { return Take(m_Sounds, time); }

private:
    template <class Item>
    std::optional<Item> Take(std::deque<Item>& queue, double time) {
        const std::lock_guard lock(m_Mutex);
        if (queue.empty() || queue.front().start > time) return std::nullopt;
        Item item = std::move(queue.front());
        queue.pop_front();
        m_Taken.notify_one();
        return item;
    }

    void Run();
    void Decode();
    void ReceivePictures(TrackDecoder& track, int width, int height);
    void ReceiveSounds(TrackDecoder& track);

    const Request m_Request;
    std::atomic<bool> m_IsCancelled = false;
    bool m_HasDecodedPicture = false;  ///< The thread's own.

    mutable std::mutex m_Mutex;
    std::condition_variable m_Taken;
    Progress m_Progress;
    std::deque<Timed<Picture>> m_Pictures;
    std::deque<Timed<Samples>> m_Sounds;

    std::thread m_Thread;
};

}  // namespace engine
