#include "tools/serve/Loopback.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace xgame::serve {

LoopbackListener ListenOnLoopback(int port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open a socket");
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<std::uint16_t>(port));
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* address = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (bind(listener, address, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, address, &size) != 0) {
        // close may overwrite errno, so the error is saved first.
        const int error = errno;
        close(listener);
        throw std::system_error(error, std::generic_category(),
                                "cannot listen on port " + std::to_string(port));
    }
    // getsockname has filled in local again, so a request for port 0 returns the port really
    // chosen.
    return {listener, ntohs(local.sin_port)};
}

}  // namespace xgame::serve
