/*
 * Maps the running counts onto the ring by remainder and hands out unbroken stretches.
 */
#include "net/game/ByteRing.h"

#include <algorithm>

namespace xgame {

std::span<char> ByteRing::Writable() {
    const size_t start = m_Written % m_Bytes.size();
    return {m_Bytes.data() + start, std::min(Free(), m_Bytes.size() - start)};
}

bool ByteRing::Write(std::string_view bytes) {
    if (bytes.size() > Free()) return false;
    // At most two rounds: in a ring of 8 with 6 written and 4 read, five bytes go in as two at the
    // end and three at the start.
    while (!bytes.empty()) {
        const std::span<char> room = Writable();
        const size_t count = bytes.copy(room.data(), room.size());
        Commit(count);
        bytes.remove_prefix(count);
    }
    return true;
}

std::string_view ByteRing::Readable() const {
    const size_t start = m_Read % m_Bytes.size();
    return {m_Bytes.data() + start, std::min(Pending(), m_Bytes.size() - start)};
}

}  // namespace xgame
