/*
 * Opens a video with FFmpeg, from memory or from an address, and hands out its packets one by one.
 * The constructor does the whole set-up: it wraps the bytes, if there are any, in a custom reader,
 * opens the container under lists of permitted formats and protocols, then picks one picture track
 * and at most one sound track. ReadBytes and SeekBytes are FFmpeg's way back into the object and
 * share m_Position. FFmpeg polls the cancel flag during blocking calls, so the flag must outlive
 * the object.
 */
#include "engine/video/decode/VideoFile.h"

#include <mutex>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/web/Url.h"

namespace engine {
namespace {

constexpr int kReadBufferSize = 32 * 1024;
constexpr const char* kTimeoutMicroseconds = "30000000";

// Playlists and the like are left out: their content could name any other file or address.
constexpr const char* kContainers = "mov,matroska,ogg,avi";

/// What the library is asked to open, and the only protocols that it may use on the way.
struct Location {
    std::string url;
    const char* protocols = "none";
};

// Turns an address into what FFmpeg gets. The "file:" prefix keeps a path that contains a colon
// from being taken for a protocol, and a web scheme is lower-cased, so one written as "HTTPS"
// passes the test too.
Location Locate(const std::string& address) {
    if (IsLocalPath(address)) return {"file:" + ToLocalPath(address), "file"};
    const std::size_t colon = address.find(':');
    const std::string scheme = ToLower(address.substr(0, colon));
    if (scheme != "http" && scheme != "https") {
        throw std::invalid_argument("a video's address is a local path, or http or https");
    }
    return {scheme + EscapeUnsendable(address.substr(colon)), "http,https,httpproxy,tcp,tls"};
}

void SetUpLibraries() {
    // What goes wrong reaches the log through our own errors.
    av_log_set_level(AV_LOG_QUIET);
    avformat_network_init();
}

const AVStream* FindTrack(AVFormatContext& format, AVMediaType type) {
    const AVCodec* decoder = nullptr;
    // Passing a place for the decoder makes FFmpeg consider only tracks that it can decode, so a
    // track of an unknown codec counts as absent.
    const int index = av_find_best_stream(&format, type, -1, -1, &decoder, 0);
    return index < 0 ? nullptr : format.streams[index];
}

double ToSeconds(std::int64_t time) {
    return time == AV_NOPTS_VALUE ? 0 : static_cast<double>(time) / AV_TIME_BASE;
}

}  // namespace

VideoFile::VideoFile(VideoOrigin origin, const std::atomic<bool>& isCancelled)
    : m_Origin(std::move(origin)) {
    static std::once_flag s_SetUp;
    std::call_once(s_SetUp, SetUpLibraries);
    if (m_Origin.bytes) {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBufferSize));
        m_Memory = ffmpeg::Own(
            avio_alloc_context(buffer, kReadBufferSize, 0, this, ReadBytes, nullptr, SeekBytes));
    }
    Open(isCancelled);
    FindTracks();
}

void VideoFile::Open(const std::atomic<bool>& isCancelled) {
    const Location location = m_Memory ? Location() : Locate(m_Origin.address);
    // A plain pointer, since avformat_open_input takes its address and, on failure, frees the
    // context and sets it to null. m_Format therefore takes it over only afterwards, and before
    // Check may throw.
    AVFormatContext* format = ffmpeg::Own(avformat_alloc_context()).release();
    format->pb = m_Memory.get();
    format->interrupt_callback = {
        [](void* flag) -> int { return *static_cast<const std::atomic<bool>*>(flag); },
        const_cast<std::atomic<bool>*>(&isCancelled)};

    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    av_dict_set(&options, "protocol_whitelist", location.protocols, 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    av_dict_set(&options, "rw_timeout", kTimeoutMicroseconds, 0);
    const int result = avformat_open_input(&format, location.url.c_str(), nullptr, &options);
    av_dict_free(&options);
    m_Format.reset(format);
    ffmpeg::Check(result, "cannot open the video");
}

void VideoFile::FindTracks() {
    // Learning about a track may decode its first pictures, so their size is bounded here too.
    std::vector<AVDictionary*> options(m_Format->nb_streams);
    for (auto& option : options) av_dict_set_int(&option, "max_pixels", Picture::kMaxPixels, 0);
    const int result = avformat_find_stream_info(m_Format.get(), options.data());
    // FFmpeg leaves the options that it did not use in the dictionaries, so they are freed here,
    // before Check can throw.
    for (auto& option : options) av_dict_free(&option);
    ffmpeg::Check(result, "cannot read the video's tracks");

    m_PictureTrack = FindTrack(*m_Format, AVMEDIA_TYPE_VIDEO);
    m_SoundTrack = FindTrack(*m_Format, AVMEDIA_TYPE_AUDIO);
    if (!m_PictureTrack) throw std::runtime_error("the video has no pictures of a known kind");
    Picture::CheckSize(m_PictureTrack->codecpar->width, m_PictureTrack->codecpar->height);
}

VideoInfo VideoFile::GetInfo() const {
    const AVCodecParameters& picture = *m_PictureTrack->codecpar;
    return {picture.width, picture.height, ToSeconds(m_Format->duration), m_SoundTrack != nullptr};
}

double VideoFile::GetStartTime() const {
    return ToSeconds(m_Format->start_time);
}

void VideoFile::Seek(double seconds) {
    // Time stamps need not begin at 0: with a start time of 1.5, going to second 10 asks for
    // 11,500,000, in FFmpeg's units of a microsecond.
    const auto time = SaturateCast<std::int64_t>((GetStartTime() + seconds) * AV_TIME_BASE);
    av_seek_frame(m_Format.get(), -1, time, AVSEEK_FLAG_BACKWARD);
}

ffmpeg::Ptr<AVPacket> VideoFile::Read() {
    auto packet = ffmpeg::Own(av_packet_alloc());
    const int result = av_read_frame(m_Format.get(), packet.get());
    if (result == AVERROR_EOF) return nullptr;
    ffmpeg::Check(result, "cannot read the video");
    return packet;
}

int VideoFile::ReadBytes(void* self, std::uint8_t* to, int count) {
    auto& file = *static_cast<VideoFile*>(self);
    const std::string& bytes = *file.m_Origin.bytes;
    // This also covers a position past the end, for which copy would throw. Of 40,000 bytes, asked
    // for 32,768 at a time, the reads give 32,768, then 7,232, then the end.
    if (file.m_Position >= std::ssize(bytes)) return AVERROR_EOF;
    const auto read =
        static_cast<int>(bytes.copy(reinterpret_cast<char*>(to), count, file.m_Position));
    file.m_Position += read;
    return read;
}

std::int64_t VideoFile::SeekBytes(void* self, std::int64_t offset, int whence) {
    auto& file = *static_cast<VideoFile*>(self);
    // FFmpeg asks for the total size this way, and the position must stay as it is.
    if (whence == AVSEEK_SIZE) return std::ssize(*file.m_Origin.bytes);
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    return file.m_Position = offset;
}

}  // namespace engine
