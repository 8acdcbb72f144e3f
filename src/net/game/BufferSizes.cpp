/*
 * Derives buffer sizes from two settings, which are checked again on each call, so a bad value
 * throws before it can size anything.
 */
#include "net/game/BufferSizes.h"

#include <stdexcept>

#include "core/config/NetworkDefine.h"
#include "engine/base/Format.h"

namespace xgame {
namespace {

// This is 16777216 bytes; eight times that is 134217728, so the products below fit an `int`.
constexpr int kMaxSetting = 16 << 20;
constexpr int kReceiveRingFactor = 8;
constexpr int kSendFactor = 2;

int Checked(const char* name, int value) {
    if (value > 0 && value <= kMaxSetting) return value;
    throw std::invalid_argument(engine::Format("NetworkDefine.{0} must be from 1 to {1}, not {2}",
                                               name, kMaxSetting, value));
}

}  // namespace

int BufferSizes::SocketReceive() {
    return Checked("RecvBufferSize", NetworkDefine::s_RecvBufferSize);
}

int BufferSizes::ReceiveRing() {
    return kReceiveRingFactor * SocketReceive();
}

int BufferSizes::Send() {
    return kSendFactor * Checked("SendBufferSize", NetworkDefine::s_SendBufferSize);
}

}  // namespace xgame
