#pragma once

#include <memory>
#include <string_view>

#include "net/game/ByteStream.h"

namespace xgame {

/// Where scripts write the fields of a request and read those of a reply or push.
///
/// A request is the mark 0x12, an int32 length, three mask bytes and then, XORed with those in
/// turn, the body's size and the body. All senders share the payload, so write and send in one go.
class LuaSerialization {
public:
    static void Describe(engine::TypeBuilder<LuaSerialization>& type);

    /// The fields of the next request.
    static ByteStream& Payload();
    /// The frame being delivered. Throws before the first connection.
    static ByteStream& Received();
    static std::shared_ptr<ByteStream> GetReceiveStream();
    static void SetReceiveStream(std::shared_ptr<ByteStream> stream);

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
