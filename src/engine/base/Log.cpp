/*
 * Sends each entry to the sink or the console under a lock, then to the listener after the lock is
 * released. All threads share one `Output`, which the two setters change under the same lock.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Output {
    // Recursive, so that a sink that logs re-enters instead of deadlocking.
    std::recursive_mutex mutex;
    LogSink sink;
    std::shared_ptr<const LogSink> listener;
};

/// Set while this thread's listener runs.
thread_local bool s_IsHearing = false;

void Hear(const std::shared_ptr<const LogSink>& listener, LogLevel level, std::string_view text) {
    if (!listener || s_IsHearing) return;
    s_IsHearing = true;
    // The flag must be cleared on a throw too, or this thread's listener would stay deaf for good.
    try {
        (*listener)(level, text);
    } catch (...) {
        s_IsHearing = false;
        throw;
    }
    s_IsHearing = false;
}

void WriteToConsole(LogLevel level, std::string_view text) {
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    if (level == LogLevel::Warning) std::fputs("warning: ", stream);
    if (level == LogLevel::Error) std::fputs("error: ", stream);
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    auto& output = Immortal<Output>();
    std::shared_ptr<const LogSink> listener;
    {
        const std::scoped_lock lock(output.mutex);
        output.sink ? output.sink(level, text) : WriteToConsole(level, text);
        // The copy keeps the listener alive through its call, even if another thread replaces it
        // meanwhile.
        listener = output.listener;
    }
    Hear(listener, level, text);
}

void SetLogSink(LogSink sink) {
    auto& output = Immortal<Output>();
    const std::scoped_lock lock(output.mutex);
    output.sink = std::move(sink);
}

void SetLogListener(LogSink listener) {
    auto& output = Immortal<Output>();
    const std::scoped_lock lock(output.mutex);
    // An empty function becomes a null pointer, which `Hear` skips.
    output.listener = listener ? std::make_shared<const LogSink>(std::move(listener)) : nullptr;
}

}  // namespace engine
