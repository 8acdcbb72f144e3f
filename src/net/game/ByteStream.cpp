/*
 * Keeps a byte buffer with separate read and write positions and offers it to scripts. The
 * buffer's size is the capacity, and the bytes between the two positions are those still to be
 * read. The writers here reserve room through `Extend`, directly or by way of `ExtendForBytes`,
 * which grows the buffer if needed, moves the write position and returns the place to copy to.
 */
#include "net/game/ByteStream.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {
namespace {

using engine::Format;

constexpr size_t kGrowthStep = 512;

template <class Number>
void DescribeNumber(engine::TypeBuilder<ByteStream>& type, const std::string& name) {
    // "Int8" becomes the script methods "ReadInt8" and "WriteInt8(value)".
    type.Method<&ByteStream::Read<Number>>("Read" + name);
    type.Method<&ByteStream::Write<Number>>("Write" + name + "(value)");
}

// The callers' 32-bit values arrive widened, so the sum can't wrap: offset 4294967295 and size 1
// add up to 4294967296, not 0, and are refused.
void CheckRange(std::string_view bytes, int64_t offset, int64_t size) {
    if (size >= 0 && offset + size <= std::ssize(bytes)) return;
    throw std::out_of_range(
        Format("{0} bytes at {1} are outside the {2} bytes there are", size, offset, bytes.size()));
}

}  // namespace

void ByteStream::Describe(engine::TypeBuilder<ByteStream>& type) {
    using FromBytes = void (ByteStream::*)(std::string_view, uint32_t, uint32_t);
    using FromStream = void (ByteStream::*)(const ByteStream&, uint32_t, uint32_t);
    type.Constructor<int>("capacity", kBufferMax)
        .Property<&kBufferMax>("BUFFER_MAX")
        .Property<&ByteStream::GetReadPos, &ByteStream::SetReadPos>("readpos")
        .Property<&ByteStream::GetWritePos, &ByteStream::SetWritePos>("writepos")
        .Property<&ByteStream::GetStorage>("buffer")
        .Method<&ByteStream::ReadSize>("ReadSize")
        .Method<&ByteStream::ReadString>("ReadString")
        .Method<&ByteStream::WriteSize>("WriteSize(size)")
        .Method<&ByteStream::WriteString>("WriteString(text)")
        .Method<static_cast<FromBytes>(&ByteStream::WriteBytes)>("WriteBytes(bytes, offset, size)")
        .Method<static_cast<FromStream>(&ByteStream::WriteBytes)>("WriteBytes(other, offset, size)")
        .Method<&ByteStream::Space>("Space")
        .Method<&ByteStream::Length>("Length")
        .Method<&ByteStream::Clear>("Clear")
        .Method<&ByteStream::GetBuffer>("GetBuffer")
        .Method<&ByteStream::ToString>("ToString")
        .Method<&ByteStream::ToString>("__tostring");
    DescribeNumber<int8_t>(type, "Int8");
    DescribeNumber<uint8_t>(type, "Uint8");
    DescribeNumber<int16_t>(type, "Int16");
    DescribeNumber<uint16_t>(type, "Uint16");
    DescribeNumber<int32_t>(type, "Int32");
    DescribeNumber<uint32_t>(type, "Uint32");
    DescribeNumber<int64_t>(type, "Int64");
    DescribeNumber<uint64_t>(type, "Uint64");
    DescribeNumber<float>(type, "Float");
    DescribeNumber<double>(type, "Double");
}

ByteStream::ByteStream(int capacity) {
    // Tested before the conversion to an unsigned size, which would turn -1 into a huge number.
    if (capacity < 0) throw std::invalid_argument("the capacity must not be negative");
    Resize(capacity);
}

// The result is a view into the stream, so it must be used before a write that grows the buffer.
std::string_view ByteStream::GetBuffer() const {
    if (m_Readpos >= m_Writepos) return {};
    return GetStorage().substr(m_Readpos, Length());
}

// Sizes below the mark take one byte; others take the mark and then four bytes. The mark's own
// value uses the long form, so a first byte equal to it is never a short size.
void ByteStream::WriteSize(int size) {
    if (size < 0) throw std::invalid_argument("a size must not be negative");
    if (size < kLongSizeMark) return Write(static_cast<uint8_t>(size));
    Write(kLongSizeMark);
    Write<int32_t>(size);
}

void ByteStream::WriteString(std::optional<std::string_view> text) {
    const std::string_view bytes = text.value_or("");
    // Tested before the cast to `int`, which could not hold every length. A missing text is
    // written like an empty one, as size 0 with no bytes after it.
    if (bytes.size() > kMaxCapacity) throw std::length_error("the text is too long for a stream");
    WriteSize(static_cast<int>(bytes.size()));
    bytes.copy(Extend(bytes.size()), bytes.size());
}

void ByteStream::Append(std::string_view bytes) {
    bytes.copy(ExtendForBytes(bytes.size()), bytes.size());
}

void ByteStream::WriteBytes(std::string_view bytes, uint32_t offset, uint32_t size) {
    CheckRange(bytes, offset, size);
    Append(bytes.substr(offset, size));
}

void ByteStream::WriteBytes(const ByteStream& other, uint32_t offset, uint32_t size) {
    // The range is measured against the whole buffer of `other`, not against what has been written
    // to it.
    CheckRange(other.m_Buffer, offset, size);
    char* target = ExtendForBytes(size);
    // The source address is taken after the target has been extended, so a stream can be written
    // into itself even if growing moved its buffer. The two ranges may then overlap, which
    // `memmove` allows.
    std::memmove(target, other.m_Buffer.data() + offset, size);
}

// The key repeats from `start`: with start 4 and a key of four bytes, byte 9 meets key byte 1. A
// second call with the same arguments restores the bytes. The key must not be empty, as its length
// is the divisor.
void ByteStream::Mask(int start, std::string_view key) {
    for (int at = start; at < m_Writepos; ++at) m_Buffer[at] ^= key[(at - start) % key.size()];
}

void ByteStream::Clear() {
    m_Readpos = m_Writepos = 0;
    // Swapping in a new string gives the large allocation back, which shrinking the old one need
    // not do. A buffer within the limit keeps its old bytes, and only the positions are reset.
    if (m_Buffer.size() > kBufferMax) std::string(kBufferMax, '\0').swap(m_Buffer);
}

std::string ByteStream::ToString() const {
    std::string text;
    // Reading the bytes as unsigned prints 255 where a signed `char` could give -1; the bytes 1
    // and 255 become "1 255 " with a space at the end.
    for (const unsigned char byte : GetBuffer()) text += std::to_string(byte) + ' ';
    return text;
}

void ByteStream::ThrowPositionOutside(int64_t position) const {
    throw std::out_of_range(
        Format("position {0} is outside the {1} bytes there are", position, m_Buffer.size()));
}

void ByteStream::ThrowRangeOutside(int count) const {
    throw std::out_of_range(Format("{0} bytes at {1} are outside the {2} bytes there are", count,
                                   m_Readpos, m_Buffer.size()));
}

char* ByteStream::Extend(size_t count) {
    if (count > Space()) {
        // Rounds the shortage up to whole steps: with 100 bytes of space and 700 wanted, 600 are
        // missing, which makes two steps or 1024 bytes.
        const size_t steps = (count - Space() + kGrowthStep - 1) / kGrowthStep;
        Resize(m_Buffer.size() + steps * kGrowthStep);
    }
    char* target = m_Buffer.data() + m_Writepos;
    // Moved only after the buffer has grown, so a refused growth leaves the position as it was.
    m_Writepos += static_cast<int>(count);
    return target;
}

char* ByteStream::ExtendForBytes(size_t count) {
    // Grows by twice the count to leave room for later appends: with 512 bytes, 500 of them used,
    // adding 100 gives 712. `Extend` then finds enough space and adds no steps.
    if (count > Space()) Resize(m_Buffer.size() + 2 * count);
    return Extend(count);
}

void ByteStream::Resize(size_t capacity) {
    // Throws before the buffer is touched, so the contents survive a refused size.
    if (capacity > kMaxCapacity) {
        throw std::length_error(Format("a stream holds at most {0} bytes", kMaxCapacity));
    }
    m_Buffer.resize(capacity);
}

}  // namespace xgame
