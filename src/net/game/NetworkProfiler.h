#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame::Network {

/// Statistics of the game protocol, recorded while `Enabled` is on. Times are in seconds.
class NetworkProfiler {
public:
    /// The totals of one kind of push.
    struct CallInfo : engine::SharedObject {
        static void Describe(engine::TypeBuilder<CallInfo>& type);

        std::string msgName;
        int callNum = 0;
        float totalTime = 0;
        int totalReceiverSize = 0;
    };

    /// The totals of one kind of request.
    struct InvokeInfo : engine::SharedObject {
        static void Describe(engine::TypeBuilder<InvokeInfo>& type);

        std::string msgName;
        int callNum = 0;
        float totalTime = 0;
        float netTotalTime = 0;
        int reqSize = 0;
        int receiverSize = 0;
    };

    using CallInfos = engine::OrderedMap<int, std::shared_ptr<CallInfo>>;
    using InvokeInfos = engine::OrderedMap<std::string, std::shared_ptr<InvokeInfo>>;

    static void Describe(engine::TypeBuilder<NetworkProfiler>& type);

    static void BeginProfilerInvoke(int sendId, std::string_view identity,
                                    std::string_view operation, int size);
    static void BeginProfilerInvokeResponse(int sendId, int size);
    static void EndProfilerInvoke(int sendId);
    static void BeginProfilerCall(int msgId, int size);
    static void EndProfilerCall(int msgId);

    static const CallInfos& GetAllCallInfo();
    /// By "identity::operation".
    static const InvokeInfos& GetAllInvokeInfo();

    static std::string ToOutinptString();
    static void Print();

    static inline bool s_Enabled = false;
    /// Milliseconds that the latest recorded reply took to arrive.
    static inline int64_t s_CurrentNetworkDelayTime = 0;
    // The sockets' threads add to these, also while recording is off.
    static inline std::atomic<int64_t> s_TotalReceiverBytes = 0;
    static inline std::atomic<int64_t> s_TotalSenderBytes = 0;
};

}  // namespace xgame::Network
