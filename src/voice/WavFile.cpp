/*
 * Writes and parses WAV files as bytes, without relying on the machine's byte order. Write emits a
 * fixed header followed by 16-bit samples. Read takes the format fields from fixed offsets, finds
 * the data behind the format chunk, and brings each supported depth to 16 bits. Its reads from the
 * file go through Slice, so a file that is cut short throws instead of being read past its end.
 */
#include "voice/WavFile.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace xgame {
namespace {

constexpr size_t kFormatSizeAt = 16;
constexpr size_t kFormatCodeAt = 20;
constexpr size_t kChannelsAt = 22;
constexpr size_t kRateAt = 24;
constexpr size_t kDepthAt = 34;
// A chunk starts with a name of four bytes and a size of four.
constexpr size_t kChunkHeadSize = 8;
constexpr size_t kFormatSize = 16;
constexpr size_t kSampleSize = 2;
constexpr uint32_t kPcm = 1;

// Emits the lowest byte first: 8000 in four bytes is 40 1F 00 00. A negative sample works too, as
// its low bytes survive the conversion to size_t: -2 gives FE FF.
std::string LittleEndian(size_t value, size_t size) {
    std::string bytes;
    for (; bytes.size() < size; value >>= 8) bytes += static_cast<char>(value);
    return bytes;
}

std::string_view Slice(std::string_view file, uint64_t offset, uint64_t size) {
    // Summed in 64 bits, so a size field near 4 GiB can't wrap round and pass the check.
    if (offset + size > file.size()) throw std::runtime_error("the WAV file ends early");
    return file.substr(offset, size);
}

// Goes from the last byte to the first: 40 1F gives 0x1F, then 0x1F40, which is 8000. The result
// holds four bytes at most.
uint32_t NumberAt(std::string_view file, uint64_t offset, size_t size) {
    const std::string_view bytes = Slice(file, offset, size);
    uint32_t value = 0;
    while (size > 0) value = value << 8 | static_cast<uint8_t>(bytes[--size]);
    return value;
}

void CheckFormat(uint32_t code, uint32_t depth) {
    constexpr uint32_t kAdpcm = 2, kFloat = 3, kMuLaw = 7, kExtensible = 65534;
    if (code != kPcm && code != kAdpcm && code != kFloat && code != kMuLaw && code != kExtensible) {
        engine::LogWarning("Unknown wav code format:" + std::to_string(code));
    }
    // An unknown code only warns, but the depth must be one of these because the size of a sample
    // is computed from it.
    if (depth != 8 && depth != 16 && depth != 24 && depth != 32) {
        throw std::runtime_error(std::to_string(depth) + " bit depth is not supported.");
    }
}

/// Clips hold 16 bits, so deeper samples keep their top two bytes. Those of one byte are unsigned.
int16_t SampleAt(std::string_view data, size_t index, size_t size) {
    // Flipping the top bit centres the value on zero: 0x80 becomes 0, 0xFF becomes 32512 and 0x00
    // becomes -32768.
    if (size == 1) return static_cast<int16_t>((NumberAt(data, index, 1) ^ 0x80) << 8);
    // At 24 bits, sample 0 is read from bytes 1 and 2, which skips the lowest byte.
    return static_cast<int16_t>(NumberAt(data, (index + 1) * size - kSampleSize, kSampleSize));
}

}  // namespace

std::string WavFile::Write(const engine::Samples& sound) {
    const size_t dataSize = sound.values.size() * kSampleSize;
    const size_t blockSize = sound.channels * kSampleSize;
    // The RIFF size leaves out its own eight-byte head. The header written here takes 44 bytes,
    // and kHeaderSize has to agree with that.
    std::string file = "RIFF" + LittleEndian(kHeaderSize - kChunkHeadSize + dataSize, 4) + "WAVE";
    file += "fmt " + LittleEndian(kFormatSize, 4) + LittleEndian(kPcm, 2);
    file += LittleEndian(sound.channels, 2) + LittleEndian(sound.rate, 4);
    // Bytes per second, then bytes per frame: 16000 and 2 for mono at 8000 Hz.
    file += LittleEndian(sound.rate * blockSize, 4) + LittleEndian(blockSize, 2);
    file += LittleEndian(kSampleSize * 8, 2) + "data" + LittleEndian(dataSize, 4);
    for (const int16_t value : sound.values) file += LittleEndian(value, kSampleSize);
    return file;
}

engine::Samples WavFile::Read(std::string_view file) {
    const uint32_t depth = NumberAt(file, kDepthAt, 2);
    CheckFormat(NumberAt(file, kFormatCodeAt, 2), depth);
    const int channels = static_cast<int>(NumberAt(file, kChannelsAt, 2));
    // Also guards the division by `channels` below.
    if (channels == 0) throw std::runtime_error("the WAV file has no channels");

    // The format chunk may be longer than 16 bytes, so its size is added: 16 puts the next chunk
    // at 36 and its data at 44, while 18 puts them at 38 and 46.
    const uint64_t chunk = uint64_t{kFormatCodeAt} + NumberAt(file, kFormatSizeAt, 4);
    const std::string_view data = Slice(file, chunk + kChunkHeadSize, NumberAt(file, chunk + 4, 4));
    const size_t size = depth / 8;
    // Both divisions round down, which drops an incomplete last frame: 7 bytes of 16-bit stereo
    // make 1 frame.
    auto sound = engine::Samples::Silence(static_cast<int64_t>(data.size() / size / channels),
                                          channels, static_cast<int>(NumberAt(file, kRateAt, 4)));
    for (size_t i = 0; i < sound.values.size(); ++i) sound.values[i] = SampleAt(data, i, size);
    return sound;
}

}  // namespace xgame
