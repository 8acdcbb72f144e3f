/*
 * Packs and unpacks zlib and bzip2 data held in memory, and computes CRC-32 checksums. Packing is
 * one call into a buffer sized for the worst case, then cut to the real length. Unpacking sets up
 * a library stream and hands it to a shared loop, which collects the output piece by piece and
 * enforces the caller's limit.
 */
#include "engine/base/Compression.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include <bzlib.h>
#include <zlib.h>

#include "engine/base/Format.h"

namespace engine {
namespace {

constexpr int kBzip2BlockSize = 9;

enum class Step { Going, Ended, Damaged };

// The libraries count bytes in 32-bit fields, so a larger size would be cut short silently.
unsigned CheckedSize(size_t size) {
    if (!std::in_range<unsigned>(size)) throw std::length_error("the data is 4 GiB or larger");
    return static_cast<unsigned>(size);
}

/// Runs a decompressor to its end. The streams of both libraries name their fields alike.
template <class Stream, class Advance>
std::string Drain(std::string_view kind, Stream& stream, std::string_view packed, size_t limit,
                  Advance advance) {
    using Pointer = decltype(stream.next_out);
    // The cast drops const because the field may be declared without it; the input is just read.
    stream.next_in = reinterpret_cast<Pointer>(const_cast<char*>(packed.data()));
    stream.avail_in = CheckedSize(packed.size());
    std::string bytes;
    std::array<char, 16 * 1024> piece;
    for (;;) {
        stream.next_out = reinterpret_cast<Pointer>(piece.data());
        stream.avail_out = piece.size();
        const Step step = advance();
        if (step == Step::Damaged)
            throw std::runtime_error(Format("the {0} data is damaged", kind));
        bytes.append(piece.data(), piece.size() - stream.avail_out);
        // Tested before the end is accepted, so the last piece counts too. The output overshoots
        // the limit by at most one 16 KiB piece before this throws.
        if (bytes.size() > limit) {
            throw std::runtime_error(Format("the {0} data holds more than {1} bytes", kind, limit));
        }
        if (step == Step::Ended) return bytes;
        // Input used up with room left in the piece means the decompressor has nothing more to
        // give. A full piece may have output waiting behind it, so the loop goes round again.
        if (stream.avail_in == 0 && stream.avail_out > 0) {
            throw std::runtime_error(Format("the {0} data ends early", kind));
        }
    }
}

}  // namespace

uint32_t Crc32(std::string_view bytes, uint32_t before) {
    // An empty view may hold a null pointer, for which zlib returns its starting value and would
    // lose the running checksum.
    if (bytes.empty()) return before;
    return crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string ZlibCompress(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                 reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != Z_OK) {
        throw std::bad_alloc();
    }
    packed.resize(size);
    return packed;
}

std::string Bzip2Compress(std::string_view bytes) {
    // For 1000 bytes this reserves 1000 + 10 + 600 = 1610.
    unsigned size = CheckedSize(bytes.size() + bytes.size() / 100 + 600);  // The worst case.
    std::string packed(size, '\0');
    // The library refuses a null source, even with a length of zero.
    char* source = const_cast<char*>(bytes.empty() ? "" : bytes.data());
    if (BZ2_bzBuffToBuffCompress(packed.data(), &size, source, CheckedSize(bytes.size()),
                                 kBzip2BlockSize, 0, 0) != BZ_OK) {
        throw std::bad_alloc();
    }
    packed.resize(size);
    return packed;
}

std::string ZlibDecompress(std::string_view packed, size_t limit) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    // Frees the stream's memory on every way out, including the errors thrown while draining.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&stream, inflateEnd);
    return Drain("zlib", stream, packed, limit, [&] {
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) return Step::Ended;
        // Z_BUF_ERROR just says that no progress was possible. Empty input gives it at once, and
        // the loop then reports data that ends early, not damage.
        return status == Z_OK || status == Z_BUF_ERROR ? Step::Going : Step::Damaged;
    });
}

std::string Bzip2Decompress(std::string_view packed, size_t limit) {
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) throw std::bad_alloc();
    const std::unique_ptr<bz_stream, decltype(&BZ2_bzDecompressEnd)> end(&stream,
                                                                         BZ2_bzDecompressEnd);
    return Drain("bzip2", stream, packed, limit, [&] {
        const int status = BZ2_bzDecompress(&stream);
        if (status == BZ_STREAM_END) return Step::Ended;
        // Unlike zlib, bzip2 returns BZ_OK when it runs out of input, so no second status is
        // needed.
        return status == BZ_OK ? Step::Going : Step::Damaged;
    });
}

}  // namespace engine
