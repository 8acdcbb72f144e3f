/*
 * Writes and reads integers and length-prefixed strings as raw bytes, integers in the machine's
 * own byte order. The reader hands out views into the bytes it was given, so those must outlive
 * what it returns.
 */
#include "tools/serve/GameFields.h"

#include <cstring>
#include <stdexcept>

namespace xgame::serve {

constexpr uint8_t kLongSizeMark = 0xFF;

std::string IntField(int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string SizeField(size_t size) {
    // 200 takes one byte. 255 takes five, as its own byte would read as the mark.
    if (size < kLongSizeMark) return {static_cast<char>(size)};
    return static_cast<char>(kLongSizeMark) + IntField(static_cast<int32_t>(size));
}

std::string StringField(std::string_view text) {
    return SizeField(text.size()).append(text);
}

std::string_view FieldReader::Take(size_t count) {
    if (count > m_Rest.size()) throw std::runtime_error("the request ends too soon");
    const std::string_view taken = m_Rest.substr(0, count);
    m_Rest.remove_prefix(count);
    return taken;
}

int32_t FieldReader::ReadInt() {
    int32_t value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
}

std::string_view FieldReader::ReadString() {
    const auto first = static_cast<uint8_t>(Take(1)[0]);
    // A negative length turns into a huge `size_t`, which `Take` refuses.
    return Take(first == kLongSizeMark ? ReadInt() : first);
}

}  // namespace xgame::serve
