/*
 * Moves a stream in blocks of 16 KiB, so a long one never has to fit in memory.
 */
#include "voice/ExtendUtility.h"

#include <array>
#include <istream>
#include <ostream>

namespace xgame {

void ExtendUtility::CopyTo(std::istream& input, std::ostream& output) {
    constexpr size_t kBufferSize = 16384;
    std::array<char, kBufferSize> buffer;
    // The last read may fail and still deliver bytes, so gcount() decides: 20000 bytes go out as
    // 16384, then 3616.
    while (input.read(buffer.data(), buffer.size()).gcount() > 0) {
        output.write(buffer.data(), input.gcount());
    }
}

}  // namespace xgame
