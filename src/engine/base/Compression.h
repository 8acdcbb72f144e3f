#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kMaxDecompressedSize = size_t{64} << 20;

/// Pass the CRC of what came before as `before` to continue it.
uint32_t Crc32(std::string_view bytes, uint32_t before = 0);

std::string ZlibCompress(std::string_view bytes);
std::string Bzip2Compress(std::string_view bytes);

/// These throw when the data is damaged, ends early, or holds more than `limit` bytes.
std::string ZlibDecompress(std::string_view packed, size_t limit = kMaxDecompressedSize);
std::string Bzip2Decompress(std::string_view packed, size_t limit = kMaxDecompressedSize);

}  // namespace engine
