/*
 * Collects counts, times and sizes per message and prints them as two tables. A request passes
 * through BeginProfilerInvoke, BeginProfilerInvokeResponse and EndProfilerInvoke, matched by send
 * id, and joins the totals of its name at the end. A call is bracketed by BeginProfilerCall and
 * EndProfilerCall with its message id. These steps do nothing while s_Enabled is false, and they
 * share one set of records without a lock, so they belong on one thread.
 */
#include "net/game/NetworkProfiler.h"

#include <unordered_map>

#include "core/XLogger.h"
#include "core/timers/Stopwatch.h"
#include "engine/base/Immortal.h"
#include "engine/base/Numbers.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::Network {
namespace {

using engine::Format;
using engine::FormatArg;

constexpr float kSecondsPerMillisecond = 0.001f;
// Each dash takes two characters, so a separator is 1 + 69 * 2 = 139 wide. That matches a row
// whose cells fit their 30 columns: 6 + 30 + 3 * (4 + 30) + 1 = 139.
constexpr int kSeparatorDashes = 69;

/// A request in flight.
struct InvokeTempInfo {
    Stopwatch stopwatch;
    std::string name;
    float responseTime = 0;
    int requestSize = 0;
    int replySize = 0;
};

struct Records {
    NetworkProfiler::CallInfos calls;
    NetworkProfiler::InvokeInfos invokes;
    std::unordered_map<int, InvokeTempInfo> inFlight;
    // One stopwatch serves the calls of all ids, so a call begun inside another restarts the outer
    // one's time.
    Stopwatch callStopwatch;
};

Records& GetRecords() {
    return engine::Immortal<Records>();
}

InvokeTempInfo* FindInFlight(int sendId) {
    const auto found = GetRecords().inFlight.find(sendId);
    return found == GetRecords().inFlight.end() ? nullptr : &found->second;
}

template <class Map>
auto& FindOrAdd(Map& infos, const typename Map::key_type& key) {
    // A new key gets a null pointer here, filled just below. The info lives behind that pointer,
    // so the returned reference stays valid when the map grows.
    auto& info = infos[key];
    if (!info) {
        info = std::make_shared<typename Map::mapped_type::element_type>();
        info->msgName = engine::ToText(key);
    }
    return *info;
}

void Add(int& total, int amount) {
    // Wraps round, since plain int overflow is undefined: one more than 2147483647 gives
    // -2147483648.
    total = engine::WrappingAdd(total, amount);
}

float ToSeconds(int64_t milliseconds) {
    return static_cast<float>(milliseconds) * kSecondsPerMillisecond;
}

std::string Row(const FormatArg& name, const FormatArg& count, const FormatArg& netTime,
                const FormatArg& logicTime) {
    return Format("|     {0,-30}|   {1,-30}|   {2,-30}|   {3,-30}|\n", name, count, netTime,
                  logicTime);
}

std::string WithAverage(float total, int count) {
    // A total of 1.5 over 3 calls gives 1.5/0.5. The division is in float, so a count of zero
    // yields NaN or infinity rather than an integer division by zero.
    return Format("{0}/{1}", total, total / static_cast<float>(count));
}

std::string Table(const std::string& rows) {
    std::string separator = " ";
    for (int dash = 0; dash < kSeparatorDashes; ++dash) separator += "- ";
    separator += '\n';
    return separator + Row("MsgName", "TotalCount", "TotalNetTime/Avg", "TotalLogicTime/Avg") +
           rows + separator;
}

}  // namespace

void NetworkProfiler::CallInfo::Describe(engine::TypeBuilder<CallInfo>& type) {
    type.Field<&CallInfo::msgName>("p_MsgName")
        .Field<&CallInfo::callNum>("p_CallNum")
        .Field<&CallInfo::totalTime>("p_TotalTime")
        .Field<&CallInfo::totalReceiverSize>("p_TotalReceiverSize");
}

void NetworkProfiler::InvokeInfo::Describe(engine::TypeBuilder<InvokeInfo>& type) {
    type.Field<&InvokeInfo::msgName>("p_MsgName")
        .Field<&InvokeInfo::callNum>("p_CallNum")
        .Field<&InvokeInfo::totalTime>("p_TotalTime")
        .Field<&InvokeInfo::netTotalTime>("p_NetTotalTime")
        .Field<&InvokeInfo::reqSize>("p_ReqSize")
        .Field<&InvokeInfo::receiverSize>("p_ReceiverSize");
}

void NetworkProfiler::Describe(engine::TypeBuilder<NetworkProfiler>& type) {
    type.Field<&s_Enabled>("Enabled")
        .Field<&s_CurrentNetworkDelayTime>("currentNetWorkDelayTime")
        .Property<&GetAllCallInfo>("allCallInfo")
        .Property<&GetAllInvokeInfo>("allInvokeInfo")
        .Property<[] { return s_TotalReceiverBytes.load(); },
                  [](int64_t total) { s_TotalReceiverBytes = total; }>("totalReceiverBytes")
        .Property<[] { return s_TotalSenderBytes.load(); },
                  [](int64_t total) { s_TotalSenderBytes = total; }>("totalSenderBytes")
        .Function<&BeginProfilerInvoke>("BeginProfilerInvoke(sendId, identity, operation, size)")
        .Function<&BeginProfilerInvokeResponse>("BeginProfilerInvokeResponse(sendId, size)")
        .Function<&EndProfilerInvoke>("EndProfilerInvoke(sendId)")
        .Function<&BeginProfilerCall>("BeginProfilerCall(msgId, size)")
        .Function<&EndProfilerCall>("EndProfilerCall(msgId)")
        .Function<&ToOutinptString>("ToOutinptString")
        .Function<&Print>("Print");
}

void NetworkProfiler::BeginProfilerInvoke(int sendId, std::string_view identity,
                                          std::string_view operation, int size) {
    if (!s_Enabled) return;
    // A second begin for an id still in flight keeps the first name and stopwatch and only adds
    // its size: 100 and then 40 make 140.
    const auto [entry, isNew] = GetRecords().inFlight.try_emplace(sendId);
    if (isNew) entry->second.name = Format("{0}::{1}", identity, operation);
    Add(entry->second.requestSize, size);
}

void NetworkProfiler::BeginProfilerInvokeResponse(int sendId, int size) {
    InvokeTempInfo* request = s_Enabled ? FindInFlight(sendId) : nullptr;
    if (!request) return;
    // Splits the time in two. A reply after 120 ms sets the delay to 120 and responseTime to 0.12;
    // the restart lets the 30 ms that follow count apart as 0.03.
    s_CurrentNetworkDelayTime = request->stopwatch.WholeMilliseconds();
    request->responseTime = ToSeconds(s_CurrentNetworkDelayTime);
    request->stopwatch.Restart();
    Add(request->replySize, size);
}

void NetworkProfiler::EndProfilerInvoke(int sendId) {
    const InvokeTempInfo* request = s_Enabled ? FindInFlight(sendId) : nullptr;
    if (!request) return;
    InvokeInfo& info = FindOrAdd(GetRecords().invokes, request->name);
    Add(info.callNum, 1);
    info.netTotalTime += request->responseTime;
    // Without a reported reply the stopwatch was not restarted, so the whole span counts here and
    // the net time added is zero.
    info.totalTime += ToSeconds(request->stopwatch.WholeMilliseconds());
    Add(info.reqSize, request->requestSize);
    Add(info.receiverSize, request->replySize);
    // Comes last, because request points into this map.
    GetRecords().inFlight.erase(sendId);
}

void NetworkProfiler::BeginProfilerCall(int msgId, int size) {
    if (!s_Enabled) return;
    // The size counts at once but the call only at EndProfilerCall, so a call that is not ended
    // adds its size and no count.
    Add(FindOrAdd(GetRecords().calls, msgId).totalReceiverSize, size);
    GetRecords().callStopwatch.Restart();
}

void NetworkProfiler::EndProfilerCall(int msgId) {
    // Profiling may have been switched on between begin and end; without this check, at would
    // throw for an id not yet seen.
    if (!s_Enabled || !GetRecords().calls.contains(msgId)) return;
    CallInfo& info = *GetRecords().calls.at(msgId);
    Add(info.callNum, 1);
    info.totalTime += ToSeconds(GetRecords().callStopwatch.WholeMilliseconds());
}

const NetworkProfiler::CallInfos& NetworkProfiler::GetAllCallInfo() {
    return GetRecords().calls;
}

const NetworkProfiler::InvokeInfos& NetworkProfiler::GetAllInvokeInfo() {
    return GetRecords().invokes;
}

std::string NetworkProfiler::ToOutinptString() {
    std::string invokes;
    for (const auto& [name, info] : GetAllInvokeInfo()) {
        invokes += Row(info->msgName, info->callNum, WithAverage(info->netTotalTime, info->callNum),
                       WithAverage(info->totalTime, info->callNum));
    }
    std::string calls;
    for (const auto& [id, info] : GetAllCallInfo()) {
        // Calls carry no network time, so that column is the fixed text 0/0.
        calls +=
            Row(info->msgName, info->callNum, "0/0", WithAverage(info->totalTime, info->callNum));
    }
    return Table(invokes) + '\n' + Table(calls);
}

void NetworkProfiler::Print() {
    XLogger::DEBUG(ToOutinptString());
}

}  // namespace xgame::Network
