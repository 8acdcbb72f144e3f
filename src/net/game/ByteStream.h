#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame {

/// A little-endian byte buffer with a read and a write position. Whatever would leave the storage
/// throws; reading past the write position does not.
class ByteStream : public engine::SharedObject {
public:
    /// The usual capacity, which `Clear` falls back to.
    static constexpr int kBufferMax = 5840;
    static constexpr int kMaxCapacity = 128 << 20;
    /// The first byte of a size that is too large for one byte. An int32 follows.
    static constexpr uint8_t kLongSizeMark = 0xFF;

    static void Describe(engine::TypeBuilder<ByteStream>& type);

    explicit ByteStream(int capacity = kBufferMax);

    int GetReadPos() const { return m_Readpos; }
    void SetReadPos(int64_t position) { m_Readpos = CheckedPosition(position); }
    int GetWritePos() const { return m_Writepos; }
    void SetWritePos(int64_t position) { m_Writepos = CheckedPosition(position); }

    /// The whole storage. Like every view given out here, it is good until the next write or clear.
    std::string_view GetStorage() const { return m_Buffer; }
    /// The unread bytes.
    std::string_view GetBuffer() const;
    uint32_t Space() const { return static_cast<uint32_t>(m_Buffer.size()) - m_Writepos; }
    uint32_t Length() const { return static_cast<uint32_t>(m_Writepos - m_Readpos); }

    template <class Number>
    Number Read() {
        Number value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    int ReadSize() {
        const auto first = Read<uint8_t>();
        return first == kLongSizeMark ? Read<int32_t>() : first;
    }
    std::string_view ReadString() { return Take(ReadSize()); }

    template <class Number>
    void Write(Number value) {
        std::memcpy(Extend(sizeof value), &value, sizeof value);
    }
    void WriteSize(int size);
    void WriteString(std::optional<std::string_view> text);
    /// `bytes` must not lie in this stream.
    void Append(std::string_view bytes);
    void WriteBytes(std::string_view bytes, uint32_t offset, uint32_t size);
    /// Copies from the other's storage, whatever its positions. It may be this stream.
    void WriteBytes(const ByteStream& other, uint32_t offset, uint32_t size);

    /// XORs the written bytes from `start` on with `key`, repeated.
    void Mask(int start, std::string_view key);

    void Clear();
    std::string ToString() const;

private:
    static_assert(std::endian::native == std::endian::little, "numbers are copied as they are");

    // Inline, for they are on the path of every field that a handler reads.
    int CheckedPosition(int64_t position) const {
        if (position >= 0 && position <= std::ssize(m_Buffer)) return static_cast<int>(position);
        ThrowPositionOutside(position);
    }
    std::string_view Take(int count) {
        if (count < 0 || int64_t{m_Readpos} + count > std::ssize(m_Buffer))
            ThrowRangeOutside(count);
        m_Readpos += count;
        return GetStorage().substr(m_Readpos - count, count);
    }
    [[noreturn]] void ThrowPositionOutside(int64_t position) const;
    [[noreturn]] void ThrowRangeOutside(int count) const;
    /// Both move the write position and return where the new bytes belong.
    char* Extend(size_t count);
    char* ExtendForBytes(size_t count);
    void Resize(size_t capacity);

    int m_Readpos = 0;
    int m_Writepos = 0;
    std::string m_Buffer;
};

}  // namespace xgame
