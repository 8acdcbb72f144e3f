/*
 * Packs a profiling text behind a two-byte count, low byte first, and unpacks it again. Write and
 * Read must agree on this layout, and both refuse by throwing, Write on a text over the limit and
 * Read on a body that is too short.
 */
#include "devtools/remote/RemoteProfileMessage.h"

#include <stdexcept>

#include "engine/script/TypeBuilder.h"

namespace xgame::RemoteProfile {
namespace {

constexpr std::size_t kCountBytes = 2;

}  // namespace

void RemoteProfileType::Describe(engine::TypeBuilder<RemoteProfileType>& type) {
    type.Property<[] { return static_cast<int>(kInGameMsg); }>("InGameMsg");
}

void RemoteProfileMessage::Describe(engine::TypeBuilder<RemoteProfileMessage>& type) {
    type.Constructor<>()
        .Field<&RemoteProfileMessage::message>("message")
        .Method<&RemoteProfileMessage::Write>("Write")
        .Function<[](const std::string& body) { return Read(body); }>("Read(body)");
}

std::string RemoteProfileMessage::Write() const {
    if (message.size() > kMaxBytes) {
        throw std::length_error("a profiling message of " + std::to_string(message.size()) +
                                " bytes is over the 32767 that can be sent");
    }
    std::string body;
    body.reserve(kCountBytes + message.size());
    // A text of 300 bytes, 0x012C, starts with 0x2C and then 0x01.
    body += static_cast<char>(message.size() & 0xFF);
    body += static_cast<char>(message.size() >> 8);
    body += message;
    return body;
}

RemoteProfileMessage RemoteProfileMessage::Read(std::string_view body) {
    if (body.size() < kCountBytes) throw std::runtime_error("a profiling message has no length");
    // The casts to unsigned char keep bytes from 0x80 up from turning negative where char is
    // signed. 0x2C and 0x01 give 44 + 256 = 300.
    const std::size_t count = static_cast<unsigned char>(body[0]) |
                              static_cast<std::size_t>(static_cast<unsigned char>(body[1])) << 8;
    // The subtraction cannot wrap, since a body under two bytes was refused above. Bytes beyond
    // the count are ignored.
    if (count > body.size() - kCountBytes) {
        throw std::runtime_error("a profiling message says " + std::to_string(count) +
                                 " bytes but holds " + std::to_string(body.size() - kCountBytes));
    }
    return {std::string(body.substr(kCountBytes, count))};
}

}  // namespace xgame::RemoteProfile
