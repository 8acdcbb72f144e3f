/*
 * Decodes one track with FFmpeg and converts each frame to what the engine uses: RGBA pictures, or
 * 16-bit stereo sound at a fixed rate. The caller sends a packet, then receives until nothing
 * comes back, and sends null at the end to draw out the last frames. Each receive fills the shared
 * m_Frame, which the conversion and Stamp then read, so they only make sense after Receive
 * returned true.
 */
#include "engine/video/decode/TrackDecoder.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kDamaged = "the video is damaged";
constexpr int kStereo = 2;
constexpr int kLowestSoundRate = 1000;
// The number 1 in 16.16 fixed point, as the scaler takes its contrast and saturation.
constexpr int kFixedPointOne = 1 << 16;

}  // namespace

// The track is kept by reference, so the file it belongs to must outlive this decoder.
TrackDecoder::TrackDecoder(const AVStream& track, double startTime)
    : m_Track(track), m_StartTime(startTime) {
    // This is null for a codec that FFmpeg has no decoder for; avcodec_open2 then fails, and the
    // error is thrown there.
    const AVCodec* codec = avcodec_find_decoder(track.codecpar->codec_id);
    m_Codec = ffmpeg::Own(avcodec_alloc_context3(codec));
    ffmpeg::Check(avcodec_parameters_to_context(m_Codec.get(), track.codecpar), kDamaged);
    // Must be set before the codec opens and decodes, so that oversized pictures are refused
    // before memory is taken for them.
    m_Codec->max_pixels = Picture::kMaxPixels;
    m_Codec->pkt_timebase = track.time_base;
    ffmpeg::Check(avcodec_open2(m_Codec.get(), codec, nullptr), "cannot decode the video");
}

void TrackDecoder::Send(const AVPacket* packet) {
    // An empty packet, which repeats a picture in some files, would be taken for the end.
    if (packet && packet->size == 0) return;
    ffmpeg::Check(avcodec_send_packet(m_Codec.get(), packet), kDamaged);
}

template <class Content>
Timed<Content> TrackDecoder::Stamp(Content content, double duration) {
    const std::int64_t stamp = m_Frame->best_effort_timestamp;
    // A stamp of 180000 in units of 1/90000 is 2.0 seconds; with a start time of 0.5 the frame
    // begins at 1.5. A frame without a stamp begins where the one before it ended.
    const double start = stamp == AV_NOPTS_VALUE
                             ? m_LastEnd
                             : static_cast<double>(stamp) * av_q2d(m_Track.time_base) - m_StartTime;
    m_LastEnd = start + duration;
    return {std::move(content), start, m_LastEnd};
}

std::optional<Timed<Picture>> TrackDecoder::ReceivePicture(int width, int height) {
    if (!Receive()) return std::nullopt;
    return Stamp(Scale(width, height), GetPictureDuration());
}

std::optional<Timed<Samples>> TrackDecoder::ReceiveSound() {
    if (!Receive()) return std::nullopt;
    Samples samples = Resample();
    // Read before the samples are moved away, since the order in which arguments are evaluated is
    // not fixed.
    const double duration = samples.Seconds();
    return Stamp(std::move(samples), duration);
}

bool TrackDecoder::Receive() {
    const int result = avcodec_receive_frame(m_Codec.get(), m_Frame.get());
    // The first result asks for another packet, the second says that the track is drained. Neither
    // is an error.
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return false;
    ffmpeg::Check(result, kDamaged);
    return true;
}

double TrackDecoder::GetPictureDuration() const {
    const AVRational rate = m_Track.avg_frame_rate;
    if (m_Frame->pkt_duration > 0) {
        return static_cast<double>(m_Frame->pkt_duration) * av_q2d(m_Track.time_base);
    }
    // Without a duration of its own, a picture lasts one over the average rate: 0.04 seconds at 25
    // a second. With no rate either, it lasts 0.
    return rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 0;
}

Picture TrackDecoder::Scale(int width, int height) {
    const AVFrame& frame = *m_Frame;
    // The call reuses the old scaler if nothing has changed and frees it otherwise, so ownership
    // has to be released to it first.
    m_Scaler.reset(sws_getCachedContext(m_Scaler.release(), frame.width, frame.height,
                                        static_cast<AVPixelFormat>(frame.format), width, height,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_Scaler) throw std::runtime_error("cannot scale the video's pictures");
    const int* colors = sws_getCoefficients(frame.colorspace);
    // The source keeps its own colour range, full or limited, while the RGBA output is written in
    // full range.
    sws_setColorspaceDetails(m_Scaler.get(), colors, frame.color_range == AVCOL_RANGE_JPEG, colors,
                             1, 0, kFixedPointOne, kFixedPointOne);

    // The scaler writes past the end of a row, so it gets a padded frame of its own.
    const auto scaled = ffmpeg::Own(av_frame_alloc());
    ffmpeg::Check(sws_scale_frame(m_Scaler.get(), scaled.get(), &frame), kDamaged);
    Picture picture(width, height);
    for (int row = 0; row < height; ++row) {
        // Rows are copied one by one because the scaled ones may be padded, and they are turned
        // upside down: of 4 rows, row 0 lands in row 3.
        std::copy_n(scaled->data[0] + std::ptrdiff_t{row} * scaled->linesize[0],
                    width * Picture::kBytesPerPixel, picture.At(0, height - 1 - row).data());
    }
    return picture;
}

Samples TrackDecoder::Resample() {
    if (m_Frame->sample_rate < kLowestSoundRate) throw std::runtime_error(kDamaged);
    // Some files give only a number of channels. The resampler needs a real layout, so the usual
    // one for that number is filled in.
    if (m_Frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&m_Frame->ch_layout, m_Frame->ch_layout.nb_channels);
    }
    // One resampler serves the whole track, because it carries samples over from one frame to the
    // next when it changes the rate.
    if (!m_Resampler) m_Resampler = ffmpeg::Own(swr_alloc());
    const auto stereo = ffmpeg::Own(av_frame_alloc());
    av_channel_layout_default(&stereo->ch_layout, kStereo);
    stereo->sample_rate = kSoundRate;
    stereo->format = AV_SAMPLE_FMT_S16;
    ffmpeg::Check(swr_convert_frame(m_Resampler.get(), stereo.get(), m_Frame.get()),
                  "cannot convert the video's sound");

    Samples samples = Samples::Silence(stereo->nb_samples, kStereo, kSoundRate);
    // This sample format interleaves both channels, so all the values lie in the first plane.
    std::copy_n(reinterpret_cast<const std::int16_t*>(stereo->data[0]), samples.values.size(),
                samples.values.begin());
    return samples;
}

}  // namespace engine
