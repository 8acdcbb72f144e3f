#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace xgame::serve {

/// A stand-in profiling server on 127.0.0.1 that runs while this object lives. It talks to one
/// client at a time: each scene name that the client reports is kept and answered with the next
/// request, until the report "END". Any thread may use it.
class ProfileServer {
public:
    static constexpr std::int16_t kProfileMessage = 1003;
    static constexpr const char* kEndReport = "END";

    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit ProfileServer(int port = 0);
    ~ProfileServer();
    ProfileServer(const ProfileServer&) = delete;
    ProfileServer& operator=(const ProfileServer&) = delete;

    int Port() const { return m_Port; }
    /// The reports so far, oldest first.
    std::vector<std::string> Reports() const;
    bool IsConnected() const;
    /// Whether "END" has come.
    bool IsFinished() const;
    /// Waits at most `seconds` for "END".
    bool WaitForEnd(float seconds) const;
    /// Sends one profiling message to the client; false when there is none.
    bool Send(const std::string& text);

    /// One framed profiling message.
    static std::string Frame(const std::string& text);

private:
    void Listen();
    void Talk(int socket);

    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    std::vector<std::string> m_Reports;
    bool m_IsFinished = false;
    int m_Client = -1;
    int m_Socket = -1;
    int m_Port = 0;
    std::thread m_Listener;
};

}  // namespace xgame::serve
