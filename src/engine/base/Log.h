#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel level, std::string_view text)>;

/// Writes one entry to the log output. Any thread may call it; entries never interleave.
void Log(LogLevel level, std::string_view text);

inline void LogInfo(std::string_view text) {
    Log(LogLevel::Info, text);
}

inline void LogWarning(std::string_view text) {
    Log(LogLevel::Warning, text);
}

inline void LogError(std::string_view text) {
    Log(LogLevel::Error, text);
}

/// Sends entries to `sink` instead of the console; an empty one restores the console.
/// The sink runs on the thread that logs, one call at a time.
void SetLogSink(LogSink sink);

/// Also hears every entry, after it is written, on the thread that logs and outside the lock, so
/// that it may log itself; an entry that it logs is written but not heard again. An empty one
/// stops listening.
void SetLogListener(LogSink listener);

/// Runs `work` and logs the error that leaves it, if any. Returns whether it ran to its end.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        LogError(error.what());
        return false;
    }
}

}  // namespace engine
