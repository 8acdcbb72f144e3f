/*
 * Builds request frames from fields that scripts write one by one, and lets scripts read the
 * message being delivered. One shared state holds the request buffers, the send id and the
 * received stream. `Send` puts a head and the payload into the body, masks it, wraps it in a frame
 * and lends that to `s_SendFrame`. Afterwards the buffers are emptied and the id moves on. Nothing
 * here locks, so the calls belong on one thread.
 */
#include "net/game/LuaSerialization.h"

#include <array>
#include <random>

#include "core/XLogger.h"
#include "core/timers/Stopwatch.h"
#include "engine/base/Immortal.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Numbers.h"
#include "engine/script/TypeBuilder.h"
#include "net/game/NetworkProfiler.h"

namespace xgame {
namespace {

constexpr int kFirstSendId = 1001;
constexpr uint8_t kFrameMark = 0x12;
constexpr unsigned kMaskValues = 200;
constexpr int kQuietSeconds = 5;

// The request buffers feed one another in order: payload into body, body into block, block into
// frame.
struct State {
    int sendId = kFirstSendId;
    std::shared_ptr<ByteStream> received;
    ByteStream payload{512};
    ByteStream body{512};
    ByteStream block{1024};
    ByteStream frame{1024};
    Stopwatch sinceReport;
    std::minstd_rand masks{static_cast<unsigned>(engine::LocalTime::Now().day)};

    // Leaves `received` alone, so a handler can send a request and then go on reading its own
    // message.
    void ClearRequest() {
        for (ByteStream* stream : {&payload, &body, &block, &frame}) stream->Clear();
    }
};

State& GetState() {
    return engine::Immortal<State>();
}

/// Leaves nothing of a request for the next one, however its sending ends.
struct RequestScope {
    ~RequestScope() {
        state.ClearRequest();
        state.sendId = engine::WrappingAdd(state.sendId, 1);
    }
    State& state;
};

// Expects the head in `body` already, for the payload goes behind it. A body of 40 bytes gives a
// block of 3 + 1 + 40 = 44 and a frame of 1 + 4 + 44 = 49; one of 300 needs the five-byte size, so
// 308 and 313.
void MakeFrame(State& state) {
    state.body.Append(state.payload.GetBuffer());

    std::array<char, 3> masks;
    for (char& mask : masks) mask = static_cast<char>(state.masks() % kMaskValues);
    const std::string_view key(masks.data(), masks.size());
    state.block.Append(key);
    state.block.WriteSize(state.body.GetWritePos());
    state.block.Append(state.body.GetBuffer());
    // Starts behind the three key bytes, which stay readable so that the receiver can undo the
    // XOR. The size is masked too, so it has to be written before this.
    state.block.Mask(masks.size(), key);

    state.frame.Write(kFrameMark);
    state.frame.Write<int32_t>(state.block.GetWritePos());
    state.frame.Append(state.block.GetBuffer());
}

void ReportDropped(State& state) {
    // Whole seconds are compared, so a report needs six of them: 5.9 counts as 5 and stays quiet.
    if (state.sinceReport.WholeSeconds() <= kQuietSeconds) return;
    XLogger::ERROR("LuaSerialization::Send() activeNetworkInterface null");
    // Restarted before the callback: if the listener sends a request that is dropped as well, the
    // nested call returns early instead of recursing.
    state.sinceReport.Restart();
    try {
        LuaSerialization::s_OnSendInvalid();
    } catch (const std::exception& error) {
        XLogger::ERROR(error.what());
    }
}

template <class Number>
void DescribeNumber(engine::TypeBuilder<LuaSerialization>& type, const std::string& name) {
    // The stream is looked up at each call, so the registered functions follow a change of the
    // received stream. `Short` yields `ReadShort` and `WriteShort(value)`.
    type.Function<[] { return LuaSerialization::Received().Read<Number>(); }>("Read" + name);
    type.Function<[](Number value) { LuaSerialization::Payload().Write(value); }>("Write" + name +
                                                                                  "(value)");
}

}  // namespace

void LuaSerialization::Describe(engine::TypeBuilder<LuaSerialization>& type) {
    using Text = std::optional<std::string_view>;
    type.Property<&GetMessageSendId>("messageSendId")
        .Property<&GetReceiveStream, &SetReceiveStream>("s_ReveiverByteStream")
        .Function<[](Text text) { Payload().WriteString(text); }>("WriteString(text)")
        .Function<[](int size) { Payload().WriteSize(size); }>("WriteSize(size)")
        .Function<[](bool value) { Payload().Write<uint8_t>(value); }>("WriteBool(value)")
        .Function<[] { return Received().ReadString(); }>("ReadString")
        .Function<[] { return Received().ReadSize(); }>("ReadSize")
        // Servers count on every byte but 1 being false.
        .Function<[] { return Received().Read<uint8_t>() == 1; }>("ReadBool")
        .Function<&ReadPos>("ReadPos")
        .Function<&ReadPosMove>("ReadPosMove(offset)")
        .Function<&Send>("Send(identity, operation)")
        .Function<&MakeMessageBodyHead>("MakeMessageBodyHead(identity, operation)")
        .Function<&Resert>("Resert");
    DescribeNumber<uint8_t>(type, "Byte");
    DescribeNumber<int16_t>(type, "Short");
    DescribeNumber<uint16_t>(type, "UShort");
    DescribeNumber<int32_t>(type, "Int");
    DescribeNumber<int64_t>(type, "Long");
    DescribeNumber<float>(type, "Float");
    DescribeNumber<double>(type, "Double");
}

ByteStream& LuaSerialization::Payload() {
    return GetState().payload;
}

ByteStream& LuaSerialization::Received() {
    const auto& stream = GetState().received;
    if (!stream) throw std::logic_error("there is nothing to read before a connection is made");
    return *stream;
}

std::shared_ptr<ByteStream> LuaSerialization::GetReceiveStream() {
    return GetState().received;
}

void LuaSerialization::SetReceiveStream(std::shared_ptr<ByteStream> stream) {
    GetState().received = std::move(stream);
}

void LuaSerialization::ReadFrom(const std::shared_ptr<ByteStream>& stream) {
    std::shared_ptr<ByteStream>& received = GetState().received;
    if (received != stream) received = stream;
}

int LuaSerialization::ReadPosMove(int offset) {
    // The sum is taken in 64 bits, so a huge offset fails the range check instead of wrapping. A
    // negative one moves back: from 10, -4 leads to 6.
    Received().SetReadPos(int64_t{ReadPos()} + offset);
    return ReadPos();
}

int LuaSerialization::GetMessageSendId() {
    return GetState().sendId;
}

void LuaSerialization::Send(std::string_view identity, std::string_view operation) {
    State& state = GetState();
    bool isSent = false;
    {
        // Declared before anything is written, so that an exception while building the request
        // also empties the buffers. It ends after the profiler has read the id and the frame's
        // size.
        const RequestScope scope{state};
        MakeMessageBodyHead(identity, operation);
        MakeFrame(state);
        // The frame is only lent. It is cleared when this block ends, so the receiver has to copy
        // what it keeps.
        isSent = s_SendFrame(state.frame);
        Network::NetworkProfiler::BeginProfilerInvoke(state.sendId, identity, operation,
                                                      state.frame.GetWritePos());
    }
    // Last, so that the listener can send a request of its own.
    if (!isSent) ReportDropped(state);
}

// Appends at the write position without clearing first. The fixed fields take 1 + 4 + 1 + 4 + 1 =
// 11 bytes around the two strings.
void LuaSerialization::MakeMessageBodyHead(std::string_view identity, std::string_view operation) {
    ByteStream& body = GetState().body;
    body.Write<uint8_t>(0);
    body.Write<int32_t>(GetMessageSendId());
    body.Write<uint8_t>(1);
    body.WriteString(identity);
    body.WriteString(operation);
    body.Write<int32_t>(0);
    body.Write<uint8_t>(0);
}

void LuaSerialization::Resert() {
    State& state = GetState();
    // If the reader is delivering from this stream, clearing it makes the reader drop the rest of
    // that frame. The send id is kept, so numbering goes on.
    if (state.received) state.received->Clear();
    state.ClearRequest();
}

}  // namespace xgame
