/*
 * Links the scripts to the game-server connections. Messages go out through NetworkInvoke and
 * LuaSerialization, whose s_SendFrame hook leads to SendFrame and the active connection. OnFrame
 * pumps that connection, so its events reach OnConnect and Raise, and its messages reach OnReply
 * and OnPush. OnWake must have run first, since it installs the send hooks, the heartbeat link and
 * the pause listener. A reply is matched by send id to the actions kept in m_Requests, with
 * onMessageInvoke as the fallback.
 */
#include "net/game/NetworkManager.h"

#include <algorithm>

#include "core/Service.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Application.h"
#include "net/game/LuaSerialization.h"
#include "net/game/NetworkHeartbeat.h"
#include "net/game/NetworkReceiver.h"

namespace xgame {
namespace {

constexpr float kResumeNoticeDelay = 1;

void Drop(NetworkManager::Connection& connection) {
    // The member is emptied before Reset runs; m_Active may still hold the same connection, by
    // then without socket or listeners.
    if (const auto dropped = std::exchange(connection, nullptr)) dropped->Reset();
}

}  // namespace

void NetworkManager::Describe(engine::TypeBuilder<NetworkManager>& type) {
    type.Property<&Instance>("Instance")
        .Property<&NetworkManager::GetLoginNetworkInterface>("loginNetworkInterface")
        .Property<&NetworkManager::GetGateNetworkInterface>("gateNetworkInterface")
        .Property<&NetworkManager::GetActiveNetworkInterface>("activeNetworkInterface")
        .Field<&NetworkManager::onConnectEvent>("onConnectEvent")
        .Field<&NetworkManager::onErrorEvent>("onErrorEvent")
        .Field<&NetworkManager::onDisconnectedEvent>("onDisconnectedEvent")
        .Field<&NetworkManager::onSendInvalid>("onSendInvalid")
        .Field<&NetworkManager::onMessageInvoke>("onMessageInvoke")
        .Field<&NetworkManager::onMessage>("onMessage")
        .Field<&NetworkManager::onApplicationPause>("onApplicationPause")
        .Method<&NetworkManager::ConnectLogin>("ConnectLogin(ip, port)")
        .Method<&NetworkManager::ConnectGate>("ConnectGate(ip, port)")
        .Method<&NetworkManager::IsConnecting>("IsConnecting")
        .Method<&NetworkManager::Reset>("Reset")
        .Method<&NetworkManager::CloseConnections>("CloseConnections")
        .Method<&NetworkManager::NetworkInvoke>(
            "NetworkInvoke(identity, operation, normalAction, errorAction)")
        .Method<&NetworkManager::OnMessageInvoke>("OnMessageInvoke(state, sendId)")
        .Method<&NetworkManager::OnMessage>("OnMessage")
        .Method<&NetworkManager::HeartbeatTimeOut>("HeartbeatTimeOut");
}

NetworkManager& NetworkManager::Instance() {
    return Service<NetworkManager>::Get({"Network"});
}

void NetworkManager::ConnectLogin(const std::string& ip, int port) {
    Drop(m_Login);
    // A gate connection is kept but no longer pumped, as OnFrame pumps the active one alone.
    m_Active = m_Login = MakeConnection();
    m_Active->Connect(ip, port);
}

void NetworkManager::ConnectGate(const std::string& ip, int port) {
    Drop(m_Login);
    Drop(m_Gate);
    m_Active = m_Gate = MakeConnection();
    // Ends the beating for the former connection; OnConnect starts it again once the new connect
    // has succeeded.
    GetHeartbeat().Stop();
    m_Active->Connect(ip, port);
}

void NetworkManager::Reset() {
    // One that `CloseConnections` has let go of may still have its disconnect queued.
    Drop(m_Active);
    Drop(m_Login);
    Drop(m_Gate);
    LuaSerialization::Resert();
}

void NetworkManager::CloseConnections() {
    for (Connection* connection : {&m_Login, &m_Gate}) {
        // m_Active keeps its hold, so OnFrame can still pump the closed connection and deliver the
        // disconnect that Close has queued.
        if (const auto closing = std::exchange(*connection, nullptr)) closing->Close(true);
    }
}

void NetworkManager::NetworkInvoke(std::string_view identity, std::string_view operation,
                                   Action normalAction, Action errorAction) {
    if (normalAction || errorAction) {
        m_Requests.push_back({LuaSerialization::GetMessageSendId(), std::move(normalAction),
                              std::move(errorAction)});
    }
    LuaSerialization::Send(identity, operation);
}

void NetworkManager::OnMessageInvoke(int state, int sendId) {
    // A reply in whatever state shows that the server is alive and restarts the silence count;
    // OnPush does not.
    GetHeartbeat().OnKeepActive();
    const Action action = TakeAction(state, sendId);
    action ? action() : onMessageInvoke(state, sendId);
}

NetworkManager::Action NetworkManager::TakeAction(int state, int sendId) {
    // State 1, for example, takes no action and leaves the request on record. State 2 for a
    // keep-alive finds the request, removes it and returns its null errorAction, so
    // OnMessageInvoke falls back to onMessageInvoke.
    if (state != kSuccessState && state != kErrorState) return nullptr;
    const auto request = std::ranges::find(m_Requests, sendId, &Request::sendId);
    if (request == m_Requests.end()) return nullptr;
    // Copied out before the erase, so the action can itself add requests to the vector while it
    // runs.
    Action action = state == kSuccessState ? request->normalAction : request->errorAction;
    m_Requests.erase(request);
    return action;
}

void NetworkManager::HeartbeatTimeOut() {
    Raise(onDisconnectedEvent, std::make_shared<NetworkEventData>("HeartbeatTimeOut"));
}

void NetworkManager::OnWake() {
    GetHeartbeat().SetLink({
        .hasConnection = {this, &NetworkManager::HasValidConnection},
        .sendKeepActive = {this,
                           [this] {
                               NetworkInvoke("IKeepActive", "keepActive",
                                             {&GetHeartbeat(), &NetworkHeartbeat::OnKeepActive},
                                             nullptr);
                           }},
        .onTimeout = {this, &NetworkManager::HeartbeatTimeOut},
    });
    LuaSerialization::s_SendFrame = {this, &NetworkManager::SendFrame};
    LuaSerialization::s_OnSendInvalid = {this, [this] { onSendInvalid(); }};
    engine::Application::s_OnPause.Add(this, &NetworkManager::OnPause);
}

bool NetworkManager::SendFrame(const ByteStream& frame) {
    if (!HasValidConnection()) return false;
    m_Active->Send(frame);
    return true;
}

void NetworkManager::OnReply(int state, int sendId, const std::shared_ptr<ByteStream>& fields) {
    LuaSerialization::ReadFrom(fields);
    OnMessageInvoke(state, sendId);
}

void NetworkManager::OnPush(const std::shared_ptr<ByteStream>& content) {
    // Handlers get no arguments: they read the content through LuaSerialization, so it must be in
    // place before they run.
    LuaSerialization::ReadFrom(content);
    // A handler that has a reader deliver another frame comes back here.
    if (m_IsCallingPush) return onMessage();
    // A frame brings pushes by the hundred, so the handlers are held once for all of them rather
    // than for each. A change that a handler makes to them still counts from the next push.
    if (!m_PushHandlers.SharesHandlersWith(onMessage)) m_PushHandlers = onMessage;
    m_IsCallingPush = true;
    try {
        m_PushHandlers.CallKept();
    } catch (...) {
        // Left set, the flag would send later pushes down the nested path and stop
        // OnFrameDelivered from releasing the handlers.
        m_IsCallingPush = false;
        throw;
    }
    m_IsCallingPush = false;
}

void NetworkManager::OnFrameDelivered() {
    // A nested frame can end while the outer push is still calling these handlers, so they are
    // kept until the outer frame ends.
    if (!m_IsCallingPush) m_PushHandlers = nullptr;
}

void NetworkManager::OnFrame() {
    if (m_Active) m_Active->Pump();
}

void NetworkManager::OnDestroy() {
    CloseConnections();
    m_Active = nullptr;
    m_Requests.clear();
    onConnectEvent = onErrorEvent = onDisconnectedEvent = nullptr;
    onSendInvalid = onMessage = nullptr;
    // Clearing onMessage leaves the copy held for pushes, which this call releases unless a push
    // is being handled.
    OnFrameDelivered();
    onMessageInvoke = nullptr;
    onApplicationPause = nullptr;
}

void NetworkManager::OnPause(bool paused) {
    if (!m_Active) return;
    if (const auto& receiver = m_Active->GetNetworkReceiver()) receiver->SetPause(paused);
    if (paused) return onApplicationPause.CallEachGuarded(true);
    // Silence counted up to now is discarded, or the first beat after resuming could report a
    // time-out.
    GetHeartbeat().Reset();
    CallAfter(kResumeNoticeDelay, [this] { onApplicationPause.CallEachGuarded(false); });
}

NetworkHeartbeat& NetworkManager::GetHeartbeat() {
    return GetNode().GetOrAddComponent<NetworkHeartbeat>();
}

NetworkManager::Connection NetworkManager::MakeConnection() {
    using enum NetworkEventType;
    auto connection = std::make_shared<NetworkInterface>(MessageSinkRef(this, *this));
    NetworkEvent& events = *connection->GetNetEvent();
    // Added before Connect adds the connection's own CONNECT listener, which therefore allows for
    // a script having closed the connection.
    events.Add(CONNECT, {this, &NetworkManager::OnConnect});
    events.Add(DISCONNECTED, {this, [this](auto data) { Raise(onDisconnectedEvent, data); }});
    events.Add(ERROR, {this, [this](auto data) { Raise(onErrorEvent, data); }});
    return connection;
}

void NetworkManager::OnConnect(const NetworkEvent::Data& data) {
    // Started before the scripts are told, so a handler that opens another gate connection can
    // stop it again.
    if (data->error.empty()) GetHeartbeat().Reset();
    Raise(onConnectEvent, data);
}

void NetworkManager::Raise(const ConnectionEvent& event, const NetworkEvent::Data& data) {
    event.CallEachGuarded(m_Active == m_Login ? InterfaceType::LOGIN : InterfaceType::GATE, data);
}

}  // namespace xgame
