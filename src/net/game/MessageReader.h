#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "net/game/ByteStream.h"
#include "net/game/MessageSink.h"

namespace xgame {

class NetworkInterface;
class NetworkMailbox;

/// Puts frames together from pieces that may end anywhere, and hands their messages to the sink of
/// its connection, together with its stream.
///
/// A frame is a mark, which is not checked, an int32 length and a body. The body is a row of
/// messages, each a size, a kind and its content.
class MessageReader : public engine::SharedObject {
public:
    static constexpr int kHeaderLength = 5;
    /// A frame that announces more ends the connection.
    static constexpr int kMaxBodyLength = 32 << 20;

    static void Describe(engine::TypeBuilder<MessageReader>& type);

    /// Takes the connection's sink, and its mailbox for the errors that end it.
    explicit MessageReader(const NetworkInterface& connection);

    /// Not to be called from a handler.
    void Process(std::string_view bytes);
    void ProcessRange(std::string_view bytes, int offset, int length);

    const std::shared_ptr<ByteStream>& GetByteStream() const { return m_ByteStream; }

private:
    enum class ReadState { Header, Body, OutOfStep };

    /// Where one message lies in the stream.
    struct Extent {
        int sizeField;
        int start;
        int end;
        int Size() const { return end - start; }
    };

    void Expect(ReadState state, int size);
    void BeginBody();
    void DeliverBody();
    /// These two say whether, and where, the body goes on.
    std::optional<Extent> ReadExtent();
    [[gnu::cold]] void RejectSize(int size, int start);
    bool DeliverMessage(const Extent& message);
    void DeliverPush(const Extent& message);
    [[gnu::cold]] void WarnPushLeftover(const Extent& message, int position) const;
    void DeliverReply(const Extent& message);
    void ProfilePush(const Extent& message);
    bool HasSizeBefore(int end) const;
    /// False once a script has cleared the stream, as `NetworkManager::Reset` does.
    bool IsBodyWhole() const { return m_ByteStream->GetWritePos() == m_MsgLen; }
    void Fail(const std::string& reason);

    const MessageSinkRef m_Sink;
    std::shared_ptr<NetworkMailbox> m_Mailbox;
    std::shared_ptr<ByteStream> m_ByteStream = std::make_shared<ByteStream>();
    std::array<char, kHeaderLength> m_Header{};
    ReadState m_ReadState = ReadState::Header;
    int m_MsgLen = 0;
    int m_ExpectSize = kHeaderLength;
    /// The id decoded last in this body.
    int m_MessageId = 0;
    bool m_IsDelivering = false;
};

}  // namespace xgame
