/*
 * Encodes small test videos with FFmpeg, so that no media files need to be stored. WriteVideo()
 * creates the container, adds one Track per stream and writes header, packets and trailer in that
 * order. WritePictures() and WriteTone() make raw frames, and Track::Write() encodes them and
 * passes the packets to the container.
 */
#include "TinyVideo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/picture/Picture.h"
#include "engine/video/decode/FFmpeg.h"

namespace test {
namespace {

using namespace engine::ffmpeg;

constexpr int kSeconds = 2;
constexpr int kWidth = 32;
constexpr int kHeight = 16;
constexpr int kPictureRate = 10;
constexpr int kSoundRate = 22'050;

using Yuv = std::array<std::uint8_t, 3>;
// Colours are Y, Cb and Cr in the limited range, where 16 is black and 128 means no colour.
constexpr Yuv kBlack = {16, 128, 128};
constexpr Yuv kRed = {81, 90, 240};
constexpr Yuv kBlue = {41, 240, 110};

// One encoder with its stream. It owns the encoder, while the stream belongs to the container.
struct Track {
    Track(AVFormatContext& format, AVCodecID id, int width = 0)
        : file(format), codec(avcodec_alloc_context3(avcodec_find_encoder(id))) {
        if (id == AV_CODEC_ID_AAC) {
            codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
            codec->sample_rate = kSoundRate;
            codec->time_base = {1, kSoundRate};
            av_channel_layout_default(&codec->ch_layout, 1);
        } else {
            codec->pix_fmt = AV_PIX_FMT_YUV420P;
            codec->width = width;
            codec->height = kHeight;
            codec->time_base = {1, kPictureRate};
            // With B-frames the encoder may hold a picture back and give packets in another order
            // than the pictures.
            codec->max_b_frames = 1;
        }
        // Must be set before the encoder is opened. It then puts its headers into the codec
        // parameters copied below, instead of into the packets.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(codec.get(), nullptr, nullptr), "encoder");
        stream = avformat_new_stream(&file, nullptr);
        avcodec_parameters_from_context(stream->codecpar, codec.get());
    }

    // One frame may yield no packet or several, so packets are taken until the encoder has none
    // ready. A null frame drains what it still holds.
    void Write(const AVFrame* frame) const {
        Check(avcodec_send_frame(codec.get(), frame), "frame");
        for (const auto packet = Own(av_packet_alloc());
             avcodec_receive_packet(codec.get(), packet.get()) == 0;) {
            packet->stream_index = stream->index;
            // One tick of the encoder's time base is one picture. This must come before the
            // rescaling, which converts the duration too.
            if (packet->duration == 0) packet->duration = 1;
            // Writing the header may change the stream's time base, so it is read for each packet.
            // Picture 15 at 1/10 becomes 1500 at 1/1000.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            // Takes over the packet's data and leaves it blank, ready for the next round.
            Check(av_interleaved_write_frame(&file, packet.get()), "packet");
        }
    }

    AVFormatContext& file;
    Ptr<AVCodecContext> codec;
    AVStream* stream = nullptr;
};

void WritePictures(const Track& track) {
    for (int index = 0; index < kSeconds * kPictureRate; ++index) {
        const auto frame = Own(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = track.codec->width;
        frame->height = kHeight;
        frame->pts = index;
        // Sizes the planes from the format, width and height, which must therefore be set first.
        av_frame_get_buffer(frame.get(), 0);
        for (int plane = 0; plane < 3; ++plane) {
            // Counts whole rows including padding. Chroma planes have half the rows, so half of
            // the picture is 8 rows of luma but 4 of chroma. The first row is the top one.
            const int half = frame->linesize[plane] * kHeight / (plane == 0 ? 2 : 4);
            std::fill_n(frame->data[plane], half, (index < kPictureRate ? kRed : kBlue)[plane]);
            std::fill_n(frame->data[plane] + half, half, kBlack[plane]);
        }
        track.Write(frame.get());
    }
    track.Write(nullptr);
}

void WriteTone(const Track& track) {
    // The encoder sets its frame size when opened. AAC takes 1024 samples, so 44 frames cover the
    // 44,100 samples and the sound runs slightly past two seconds.
    for (int first = 0; first < kSeconds * kSoundRate; first += track.codec->frame_size) {
        const auto frame = Own(av_frame_alloc());
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->ch_layout = track.codec->ch_layout;
        frame->nb_samples = track.codec->frame_size;
        frame->pts = first;
        av_frame_get_buffer(frame.get(), 0);
        for (int i = 0; i < frame->nb_samples; ++i) {
            // Counts from the start of the sound, not of the frame, so the wave goes on without a
            // break between frames.
            const double phase = 2 * std::numbers::pi * 440 * (first + i) / kSoundRate;
            reinterpret_cast<float*>(frame->data[0])[i] = static_cast<float>(std::sin(phase) / 2);
        }
        track.Write(frame.get());
    }
    track.Write(nullptr);
}

void WriteVideo(const std::string& path, AVCodecID codec, int width, bool hasSound) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, nullptr, path.c_str()), "format");
    // Streams must be added before the header is written.
    const Track pictures(*file, codec, width);
    const auto sound = hasSound ? std::make_unique<Track>(*file, AV_CODEC_ID_AAC) : nullptr;
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), "file");
    Check(avformat_write_header(file, nullptr), "header");
    // All pictures are handed over before any sound; the interleaving writer puts the packets in
    // order of time.
    WritePictures(pictures);
    if (sound) WriteTone(*sound);
    av_write_trailer(file);
    avio_closep(&file->pb);
    // Frees the streams too. The tracks are destroyed later but then release only their encoders.
    avformat_free_context(file);
}

}  // namespace

void WriteTinyVideo(const std::string& path, bool hasSound) {
    WriteVideo(path, AV_CODEC_ID_MPEG4, kWidth, hasSound);
}

void WriteOversizedVideo(const std::string& path) {
    // The height stays 16, so only the width breaks the limit.
    WriteVideo(path, AV_CODEC_ID_FFV1, engine::Picture::kMaxSide + kWidth, false);
}

}  // namespace test
