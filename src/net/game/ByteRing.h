#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace xgame {

/// A lock-free queue of bytes from one thread to one other. One byte of it always stays free.
class ByteRing {
public:
    explicit ByteRing(size_t size) : m_Bytes(size) {}

    size_t Pending() const { return m_Written - m_Read; }
    size_t Free() const { return m_Bytes.size() - 1 - Pending(); }

    /// For the writer: the free bytes up to the ring's end, to be filled and then committed.
    std::span<char> Writable();
    void Commit(size_t count) { m_Written += count; }
    /// For the writer: queues all of `bytes`, or none.
    bool Write(std::string_view bytes);

    /// For the reader: the pending bytes up to the ring's end. They stay until they are consumed.
    std::string_view Readable() const;
    void Consume(size_t count) { m_Read += count; }

private:
    std::vector<char> m_Bytes;
    // Running counts, which are never set back.
    std::atomic<uint64_t> m_Written = 0;
    std::atomic<uint64_t> m_Read = 0;
};

}  // namespace xgame
