#pragma once

#include <memory>

#include "engine/base/Owner.h"

namespace xgame {

class ByteStream;

/// What a connection's reader hands each message to, with the stream that holds it. The owner of
/// the connection is one, and hands itself over when it makes the connection.
class MessageSink {
public:
    /// A reply, whose fields begin at the stream's read position.
    virtual void OnReply(int state, int sendId, const std::shared_ptr<ByteStream>& fields) = 0;
    /// A push, whose content begins at the stream's read position.
    virtual void OnPush(const std::shared_ptr<ByteStream>& content) = 0;
    /// The messages of a frame have all been handed over, or the rest of them dropped.
    virtual void OnFrameDelivered() = 0;

protected:
    ~MessageSink() = default;
};

/// A sink held weakly: once its owner has gone, or when there is none, messages go nowhere.
class MessageSinkRef {
public:
    MessageSinkRef() = default;
    /// `owner` is the object that `sink` is, or lives as long as.
    MessageSinkRef(engine::Owner owner, MessageSink& sink)
        : m_Owner(std::move(owner)), m_Sink(&sink) {}

    MessageSink* Get() const { return m_Sink && !m_Owner.IsGone() ? m_Sink : nullptr; }

private:
    engine::Owner m_Owner;
    MessageSink* m_Sink = nullptr;
};

}  // namespace xgame
