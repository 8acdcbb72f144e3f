#pragma once

// For the sources of engine/video only.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <stdexcept>
#include <string>

namespace engine::ffmpeg {

/// Gives each of the libraries' objects back in its own way.
struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVIOContext* io) const {
        av_free(io->buffer);
        avio_context_free(&io);
    }
};

template <class T>
using Ptr = std::unique_ptr<T, Free>;

/// Takes what a function has allocated; throws if it could not.
template <class T>
Ptr<T> Own(T* object) {
    if (!object) throw std::bad_alloc();
    return Ptr<T>(object);
}

/// Passes a result on, unless it is an error: then it throws `failure` with the reason.
inline int Check(int result, const char* failure) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(std::string(failure) + ": " + reason);
}

}  // namespace engine::ffmpeg
