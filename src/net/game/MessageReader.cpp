/*
 * Cuts incoming bytes into frames and frames into messages, and hands these to the connection's
 * sink. `Process` collects a header, then the body it announces; the piece that completes either
 * one triggers the next step. Handlers run inside that call and read from the reader's own stream,
 * so the reader keeps each message's bounds itself. `Fail` logs and posts a disconnect, whereas a
 * reply that is too short or a handler's exception is only logged.
 */
#include "net/game/MessageReader.h"

#include <algorithm>

#include "core/XLogger.h"
#include "engine/script/TypeBuilder.h"
#include "net/game/NetworkInterface.h"
#include "net/game/NetworkProfiler.h"

namespace xgame {
namespace {

using engine::Format;
using Network::NetworkProfiler;

constexpr int kReplyKind = 1;
constexpr int kPushKind = 4;
constexpr int kNoMessageId = -1;
constexpr int kLongSizeBytes = 5;
/// The kind, the send id, the state and five bytes that mean nothing to the client.
constexpr int kReplyHeadBytes = 11;
// What the profiler's sizes leave out of the bytes that were read to get them.
constexpr int kReplyUncountedBytes = 6;
constexpr int kPushUncountedBytes = 4;
/// Between a push's id and its inner size.
constexpr int kPushGapBytes = 2;

constexpr int kSuccessState = 0;
constexpr int kErrorState = 2;

/// A handler's error is logged, and the reader goes on.
template <class Call>
void Deliver(const MessageSinkRef& sink, Call call) {
    try {
        // Looked up for each message, since an earlier handler may have let the owner go.
        if (MessageSink* const to = sink.Get()) call(*to);
    } catch (const std::exception& error) {
        XLogger::ERROR(error.what());
    }
}

}  // namespace

void MessageReader::Describe(engine::TypeBuilder<MessageReader>& type) {
    type.Constructor<const NetworkInterface&>("connection")
        .Property<&kHeaderLength>("PACKAGE_LEN")
        .Property<&MessageReader::GetByteStream>("byteStream")
        .Method<&MessageReader::ProcessRange>("Process(bytes, offset, length)");
}

// Sharing the mailbox keeps it valid for posting even after `NetworkEvent::Clear` has replaced it;
// such posts then reach no listener.
MessageReader::MessageReader(const NetworkInterface& connection)
    : m_Sink(connection.GetMessageSink()), m_Mailbox(connection.GetNetEvent()->GetMailbox()) {}

void MessageReader::ProcessRange(std::string_view bytes, int offset, int length) {
    if (offset < 0 || length < 0 || int64_t{offset} + length > std::ssize(bytes)) {
        throw std::out_of_range("the range is outside the bytes");
    }
    Process(bytes.substr(offset, length));
}

void MessageReader::Process(std::string_view bytes) {
    // A nested call would append to the stream, or clear it, under the message being read.
    if (m_IsDelivering) throw std::logic_error("a handler cannot feed the reader that called it");
    // `OutOfStep` is final: without a valid length the next frame cannot be found, so all further
    // bytes are dropped.
    while (!bytes.empty() && m_ReadState != ReadState::OutOfStep) {
        const std::string_view piece = bytes.substr(0, m_ExpectSize);
        bytes.remove_prefix(piece.size());
        const bool isHeader = m_ReadState == ReadState::Header;
        if (isHeader) {
            // The bytes still expected count back from the header's end. If 3 of the 5 have
            // arrived, 2 are expected and the next piece goes to index 3.
            std::ranges::copy(piece, m_Header.end() - m_ExpectSize);
        } else {
            m_ByteStream->Append(piece);
        }
        m_ExpectSize -= static_cast<int>(piece.size());
        // Both calls set the next expected size, so the subtraction has to come first.
        if (m_ExpectSize == 0) isHeader ? BeginBody() : DeliverBody();
    }
}

void MessageReader::Expect(ReadState state, int size) {
    m_ReadState = state;
    m_ExpectSize = size;
    // Makes each body begin at position 0, which the extents and `IsBodyWhole` rely on.
    m_ByteStream->Clear();
}

void MessageReader::BeginBody() {
    std::memcpy(&m_MsgLen, &m_Header[1], sizeof m_MsgLen);
    if (m_MsgLen < 0 || m_MsgLen > kMaxBodyLength) {
        m_ReadState = ReadState::OutOfStep;
        Fail(Format("MessageReader::Process() invalid body length {0}", m_MsgLen));
    } else if (m_MsgLen == 0) {
        // A frame without a body is skipped, and the sink gets no `OnFrameDelivered` for it.
        Expect(ReadState::Header, kHeaderLength);
    } else {
        Expect(ReadState::Body, m_MsgLen);
    }
}

void MessageReader::DeliverBody() {
    m_IsDelivering = true;
    m_MessageId = kNoMessageId;
    // Checked before each message, because a handler may have cleared the stream; the rest of the
    // frame is then dropped.
    for (int next = 0; next < m_MsgLen && IsBodyWhole();) {
        m_ByteStream->SetReadPos(next);
        const std::optional<Extent> message = ReadExtent();
        if (!message || !DeliverMessage(*message)) break;
        // Taken from the extent, not from where the handler stopped, so reading too little or too
        // much does not shift the next message.
        next = message->end;
    }
    m_IsDelivering = false;
    if (MessageSink* const sink = m_Sink.Get()) sink->OnFrameDelivered();
    Expect(ReadState::Header, kHeaderLength);
}

std::optional<MessageReader::Extent> MessageReader::ReadExtent() {
    ByteStream& stream = *m_ByteStream;
    const int sizeField = stream.GetReadPos();
    const int size = HasSizeBefore(m_MsgLen) ? stream.ReadSize() : kLongSizeBytes;
    const int start = stream.GetReadPos();
    // Compared with what is left, since `start + size` could overflow for a large size.
    if (size < 0 || size > m_MsgLen - start) [[unlikely]] {
        RejectSize(size, start);
        return std::nullopt;
    }
    return Extent{sizeField, start, start + size};
}

// A negative size ends the connection. One that is too large only drops the rest of this frame, as
// the frame's own length still tells where the next begins.
void MessageReader::RejectSize(int size, int start) {
    if (size < 0) return Fail(Format("MessageReader::OnMessages() invalid message size {0}", size));
    XLogger::DebugFormat(
        "MessageReader::OnMessages() msgSize > m_ByteStream.Length()  readpos={0}  "
        "writepos={1} msgSize={2} Length={3}",
        start, m_MsgLen, size, m_MsgLen - start);
}

bool MessageReader::DeliverMessage(const Extent& message) {
    if (message.Size() == 0) [[unlikely]] {
        XLogger::ERROR("MessageReader::OnMessages() skipped an empty message");
        return true;
    }
    const int kind = m_ByteStream->Read<uint8_t>();
    if (kind == kPushKind) [[likely]] {
        DeliverPush(message);
    } else if (kind == kReplyKind) {
        DeliverReply(message);
    } else {
        Fail(Format("MessageReader::OnMessages() 序列化处理消息类型不存在 msgType={0} ", kind));
        return false;
    }
    return true;
}

void MessageReader::DeliverPush(const Extent& message) {
    if (NetworkProfiler::s_Enabled) [[unlikely]]
        ProfilePush(message);
    Deliver(m_Sink, [this](MessageSink& sink) { sink.OnPush(m_ByteStream); });
    // Handlers may leave a push's last byte unread.
    const int position = m_ByteStream->GetReadPos();
    // For a message from 1 to 21, positions 20 and 21 pass in silence, while 15 is reported as 14
    // of 20 bytes. A cleared stream is not reported, as its position says nothing about the
    // handler.
    if (position != message.end && position != message.end - 1 && IsBodyWhole()) [[unlikely]] {
        WarnPushLeftover(message, position);
    }
    if (NetworkProfiler::s_Enabled) [[unlikely]]
        NetworkProfiler::EndProfilerCall(m_MessageId);
}

void MessageReader::WarnPushLeftover(const Extent& message, int position) const {
    XLogger::WarningFormat(
        "MessageReader::OnMessages() 下推消息序列化异常 msgId={0} msgSize={1} handleSize={2}",
        m_MessageId, message.Size(), position - message.start);
}

void MessageReader::DeliverReply(const Extent& message) {
    // Checked first, for the reads below are bounded by the storage and not by the message.
    if (message.Size() < kReplyHeadBytes) {
        return XLogger::ErrorFormat("MessageReader::OnMessages() skipped a reply of {0} bytes",
                                    message.Size());
    }
    m_MessageId = m_ByteStream->Read<int32_t>();
    const int state = m_ByteStream->Read<uint8_t>();
    if (state != kSuccessState && state != kErrorState) {
        return XLogger::ErrorFormat(
            "MessageReader::OnMessages() 序列化处理消息回调状态不存在 state={0} ", state);
    }
    // Kind, id and state take 6 of the 11 bytes, and the jump skips the other five. A message that
    // starts at 1 has its fields at 12.
    const int fields = message.start + kReplyHeadBytes;
    m_ByteStream->SetReadPos(fields);
    NetworkProfiler::BeginProfilerInvokeResponse(
        m_MessageId, message.Size() + fields - message.sizeField - kReplyUncountedBytes);
    Deliver(m_Sink, [&](MessageSink& sink) { sink.OnReply(state, m_MessageId, m_ByteStream); });
    const int position = m_ByteStream->GetReadPos();
    // Unlike a push, a reply has to be read to its very end.
    if (IsBodyWhole() && position != message.end) {
        XLogger::WarningFormat(
            "MessageReader::OnMessages() 回调消息序列化异常 msgId={0} msgSize={1} handleSize={2}",
            m_MessageId, message.Size(), position - message.start);
    }
    NetworkProfiler::EndProfilerInvoke(m_MessageId);
}

void MessageReader::ProfilePush(const Extent& message) {
    ByteStream& stream = *m_ByteStream;
    const int content = stream.GetReadPos();
    m_MessageId = HasSizeBefore(message.end) ? stream.ReadSize() : kNoMessageId;
    // Clamped to the message's end, so a short push cannot lead the profiler into the next
    // message.
    stream.SetReadPos(std::min(stream.GetReadPos() + kPushGapBytes, message.end));
    if (HasSizeBefore(message.end)) stream.ReadSize();
    const int headBytes = stream.GetReadPos() - message.sizeField;
    NetworkProfiler::BeginProfilerCall(
        m_MessageId, message.Size() + std::max(headBytes - kPushUncountedBytes, 0));
    // Rewound so that the handler finds the same content whether or not the profiler is on.
    stream.SetReadPos(content);
}

// Peeks without moving the read position. Any first byte but 0xFF is a whole size; 0xFF needs five
// bytes before `end`. `ReadSize` itself would read on into the next message.
bool MessageReader::HasSizeBefore(int end) const {
    const int position = m_ByteStream->GetReadPos();
    if (position >= end) return false;
    const auto first = static_cast<uint8_t>(m_ByteStream->GetStorage()[position]);
    return first != ByteStream::kLongSizeMark || end - position >= kLongSizeBytes;
}

// Does not stop the reader. `BeginBody` sets `OutOfStep` for that; after an unknown kind, later
// frames are still read.
void MessageReader::Fail(const std::string& reason) {
    XLogger::ERROR(reason);
    m_Mailbox->PostDisconnect(reason);
}

}  // namespace xgame
