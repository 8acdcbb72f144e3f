/*
 * Runs the local servers' program as a child process and talks to it as a game would, first over
 * HTTP and then over the game protocol. ServeProgram starts the child, waits for the port file
 * that announces it is ready, and stops it on destruction. The test points the configuration at
 * the announced address and lets a Lua script make the requests.
 */
#include <csignal>
#include <filesystem>
#include <optional>

#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/config/XConfig.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "support/GameTest.h"

namespace {

/// The local servers' program, started with some options and stopped when this object ends.
class ServeProgram {
public:
    explicit ServeProgram(std::vector<std::string> options) {
        // The program is found relative to the test's own executable: for "/build/tests/net" the
        // path is "/build/tests/../bin/xgame-serve".
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin/xgame-serve";
        // The program's path goes first because it serves as the child's argument zero.
        options.insert(options.begin(), {program, "--port-file", m_PortFile});
        m_Process = fork();
        if (m_Process == 0) {
            // The kernel sends this signal to the child when its parent dies, so a crashed test
            // leaves no server running. The setting survives execv.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            std::vector<char*> arguments;
            for (std::string& option : options) arguments.push_back(option.data());
            arguments.push_back(nullptr);
            execv(program.c_str(), arguments.data());
            // This is reached when execv fails. _exit skips the exit handlers and buffered output
            // that the child inherited from the test.
            _exit(EXIT_FAILURE);
        }
        // The port is written once every server is ready.
        test::GameTest::StepUntil([&] { return engine::FileExists(m_PortFile) || HasEnded(); });
        // When a constructor throws, the destructor does not run; here the child has already been
        // reaped by HasEnded.
        if (HasEnded()) throw std::runtime_error("xgame-serve did not start");
    }

    ~ServeProgram() {
        // After reaping, the process ID must not be signalled, since it may belong to another
        // process.
        if (HasEnded()) return;
        kill(m_Process, SIGTERM);
        waitpid(m_Process, &m_Status, 0);
    }

    std::string Url() const { return "http://127.0.0.1:" + engine::ReadFile(m_PortFile); }

private:
    /// Once the program has ended it is reaped, and its process ID may go to another.
    bool HasEnded() {
        // Once m_Ended is true, the short circuit keeps waitpid from being called again. A child
        // that is still running makes waitpid return 0, which differs from its ID.
        m_Ended = m_Ended || waitpid(m_Process, &m_Status, WNOHANG) == m_Process;
        return m_Ended;
    }

    // The order of these members matters: the port file's path is built from the folder, and both
    // must exist before the constructor's body uses them.
    test::TempFolder m_Folder;
    std::string m_PortFile = m_Folder / "port";
    pid_t m_Process = -1;
    int m_Status = 0;
    bool m_Ended = false;
};

/// A port that was free a moment ago: another process may take it before the program does.
int FreePort() {
    // The address is left with port 0, which lets the kernel choose a free port, and getsockname
    // then tells which one. Closing the socket gives the port up again for the program to take.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{.sin_family = AF_INET};
    socklen_t size = sizeof local;
    bind(listener, reinterpret_cast<sockaddr*>(&local), size);
    getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);
    close(listener);
    return ntohs(local.sin_port);
}

using ServeProgramTest = test::GameTest;

TEST_F(ServeProgramTest, IsTheWebAndTheGameServerOnTheGivenPorts) {
    const std::string services = app.Write("services.json", R"({"centreSalt": "sea",
        "imageSalt": "rock"})");
    // Other tests open connections all the while, and any of them may take the free port first.
    int gamePort = 0;
    std::optional<ServeProgram> serve;
    // If the constructor throws, the optional stays empty and the loop tries another port. The
    // fifth failure is passed on.
    for (int attempt = 1; !serve; ++attempt) {
        gamePort = FreePort();
        try {
            serve.emplace(std::vector<std::string>{"--services", services, "--game-port",
                                                   std::to_string(gamePort), "--game-port-file",
                                                   app / "game-port"});
        } catch (const std::runtime_error&) {
            if (attempt == 5) throw;
        }
    }
    EXPECT_EQ(engine::ReadFile(app / "game-port"), std::to_string(gamePort));
    // The web address is known once the program runs, so the configuration is written and read
    // after the start.
    engine::WriteFile(app / "default.xcfg",
                      engine::Json(engine::Json::Object{{"m_CenterUrl", serve->Url()}}).Dump());
    xgame::XConfig::ReadConfigAtFile();

    Lua().Globals().Set("port", gamePort);
    RunLua(R"(
        local replies = {}
        WebSCRequest.NGet({ appVer = "1" }, "client", "get_version", function(text)
            replies[#replies + 1] = text
        end, error)
        waitUntil(function() return #replies > 0 end, 0)
        assert(replies[1]:find('^{"code":1000,"data":{"platform":"local"'), replies[1])

        local wire, io, manager = require("game.wire"), LuaSerialization, NetworkManager.Instance
        local heard = wire.listen()
        manager:ConnectLogin("127.0.0.1", port)
        assertEqual(wire.take(heard, 1), { "connect 0 " })
        io.WriteString("Ann")
        manager:NetworkInvoke("ILogin", "login", function()
            heard[#heard + 1] = io.ReadString() .. ":" .. io.ReadInt()
        end)
        assertEqual(wire.take(heard, 1), { "127.0.0.1:" .. port })
        manager:Reset()
    )");
}

}  // namespace
