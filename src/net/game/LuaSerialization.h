#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Callback.h"
#include "net/game/ByteStream.h"

namespace xgame {

/// Where scripts write the fields of a request and read those of a reply or push.
///
/// A request is the mark 0x12, an int32 length, three mask bytes and then, XORed with those in
/// turn, the body's size and the body. All senders share the payload, so write and send in one go.
class LuaSerialization {
public:
    /// Hands a finished frame to the connection that requests go to; false when no valid one
    /// took it. The network manager sets this and the next when it wakes.
    static inline engine::Callback<bool(const ByteStream& frame)> s_SendFrame;
    /// A request found no connection. Called at most once in any few seconds.
    static inline engine::Callback<void()> s_OnSendInvalid;

    static void Describe(engine::TypeBuilder<LuaSerialization>& type);

    /// The fields of the next request.
    static ByteStream& Payload();
    /// The frame being delivered, which the network manager sets before each handler runs.
    /// Throws before the first message.
    static ByteStream& Received();
    static std::shared_ptr<ByteStream> GetReceiveStream();
    static void SetReceiveStream(std::shared_ptr<ByteStream> stream);
    /// The same, for each message: it takes no new share of a stream that is in use already.
    static void ReadFrom(const std::shared_ptr<ByteStream>& stream);

    static int ReadPos() { return Received().GetReadPos(); }
    static int ReadPosMove(int offset);

    /// The id that the next request will carry. It also advances when a request is dropped.
    static int GetMessageSendId();
    static void Send(std::string_view identity, std::string_view operation);
    /// `Send` calls it; a call before that leaves a second head in the request.
    static void MakeMessageBodyHead(std::string_view identity, std::string_view operation);
    /// Empties the request being written and the frame being read.
    static void Resert();
};

}  // namespace xgame
