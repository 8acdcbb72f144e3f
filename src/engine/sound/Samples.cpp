/*
 * Decodes sound files held in memory with libsndfile and turns the floats it gives into 16-bit
 * values. The library reads through the callbacks of `MemoryFile`, and `Decode` pulls one piece
 * after another, converting and appending it. `Silence` and `CheckLength` hold the rules for shape
 * and size, and `Decode` goes through both.
 */
#include "engine/sound/Samples.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include <sndfile.h>

#include "engine/base/Numbers.h"
#include "engine/math/Scalar.h"

namespace engine {
namespace {

// The library wants whole frames in a read, so this has to be a multiple of both 1 and 2 channels.
constexpr int kValuesPerRead = 4096;

// Views the file's bytes without copying them, so they have to outlive the sound opened on it, as
// must this object, whose address the library keeps.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        if (whence == SEEK_CUR) offset = WrappingAdd(offset, Tell(self));
        if (whence == SEEK_END) offset = WrappingAdd(offset, Size(self));
        // The position is kept from 0 to the size, whatever a damaged file asks for. Past the
        // size, `copy` in `Read` would throw.
        return Of(self).position = std::clamp<sf_count_t>(offset, 0, Size(self));
    }

    static sf_count_t Read(void* to, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        const sf_count_t read = file.bytes.copy(static_cast<char*>(to), count, file.position);
        file.position += read;
        return read;
    }

    std::string_view bytes;
    sf_count_t position = 0;
};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(MemoryFile& file, SF_INFO& info) {
    // The library keeps the reason for a failed opening in a global.
    static std::mutex s_Opening;
    const std::lock_guard lock(s_Opening);
    SF_VIRTUAL_IO io{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr,
                     MemoryFile::Tell};
    SoundFile sound(sf_open_virtual(&io, SFM_READ, &info, &file), sf_close);
    // Read while the lock is still held, or another thread's opening could replace the reason.
    if (!sound) throw std::runtime_error(std::string("not a sound file: ") + sf_strerror(nullptr));
    return sound;
}

void CheckLength(std::int64_t frames, int channels) {
    // Dividing the limit avoids a product that could overflow. It allows 134217728 frames of mono
    // or 67108864 of stereo. `channels` must have been checked before, as it is the divisor.
    if (frames < 0 || frames > Samples::kMaxValues / channels) {
        throw std::invalid_argument("the sound's length is out of range");
    }
}

}  // namespace

Samples Samples::Silence(std::int64_t frames, int channels, int rate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("a sound is mono or stereo");
    if (rate < 1 || rate > kMaxRate) throw std::invalid_argument("the sample rate is out of range");
    CheckLength(frames, channels);
    return {std::vector<std::int16_t>(frames * channels), channels, rate};
}

Samples Samples::Decode(std::string_view file, std::int16_t (*convert)(float)) {
    MemoryFile memory{file};
    SF_INFO info{};
    const SoundFile sound = Open(memory, info);

    // The length in the header is not trusted: memory is taken only for what really decodes.
    Samples samples = Silence(0, info.channels, info.samplerate);
    std::array<float, kValuesPerRead> piece;
    for (sf_count_t count; (count = sf_read_float(sound.get(), piece.data(), piece.size())) > 0;) {
        // Checked before the piece is appended, so the values do not grow past the limit.
        CheckLength(samples.FrameCount() + count / info.channels, info.channels);
        std::transform(piece.data(), piece.data() + count, std::back_inserter(samples.values),
                       convert);
    }
    if (samples.values.empty()) throw std::runtime_error("the sound file holds no sound");
    // Cuts off an incomplete last frame: of 7 stereo values, `FrameCount` gives 3 frames and 6
    // values stay.
    samples.values.resize(samples.FrameCount() * samples.channels);
    samples.values.shrink_to_fit();
    return samples;
}

// Half of full scale is 16383.5, which becomes 16384 here and 16383 in `FromFloatTowardZero`. Both
// map -1 to -32767, so the scale is symmetric.
std::int16_t Samples::FromFloat(float value) {
    return SaturateCast<std::int16_t>(Round(Clamp(value, -1.0f, 1.0f) * kFullScale));
}

std::int16_t Samples::FromFloatTowardZero(float value) {
    return SaturateCast<std::int16_t>(Clamp(value, -1.0f, 1.0f) * kFullScale);
}

}  // namespace engine
