/*
 * Turns raw log entries into calls of one main-thread handler. The first `OnMessage` registers
 * `Raise` as the log's listener, and `Raise` then filters, splits and forwards each entry.
 */
#include "engine/world/LogMessages.h"

#include <thread>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// How a Lua error's traceback begins.
constexpr std::string_view kTraceback = "\nstack traceback:";

struct Listening {
    LogMessages::Handler handler;
    std::thread::id mainThread = std::this_thread::get_id();
};

LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return LogType::Error;
        case LogLevel::Warning: return LogType::Warning;
        case LogLevel::Info: break;
    }
    return LogType::Log;
}

void Raise(LogLevel level, std::string_view text) {
    Listening& listening = Immortal<Listening>();
    if (std::this_thread::get_id() != listening.mainThread || !listening.handler) return;
    const auto traceback = text.find(kTraceback);
    // With no traceback the position is `npos`, so the whole text is taken. "bad\nstack
    // traceback:\n..." gives "bad" and "stack traceback:\n...", without the newline between them.
    const std::string condition(text.substr(0, traceback));
    const std::string stackTrace(traceback == std::string_view::npos ? std::string_view()
                                                                     : text.substr(traceback + 1));
    listening.handler(condition, stackTrace, TypeOf(level));
}

Listening& StartListening() {
    // Created before the listener is set. Otherwise an entry from another thread could create it
    // first and record that thread as the main one.
    Listening& listening = Immortal<Listening>();
    SetLogListener(Raise);
    return listening;
}

}  // namespace

LogMessages::Handler& LogMessages::OnMessage() {
    static Listening& s_Listening = StartListening();
    return s_Listening.handler;
}

}  // namespace engine
