#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Output {
    std::recursive_mutex mutex;
    LogSink sink;
};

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
    const std::scoped_lock lock(output.mutex);
    output.sink ? output.sink(level, text) : WriteToConsole(level, text);
}

void SetLogSink(LogSink sink) {
    auto& output = Immortal<Output>();
    const std::scoped_lock lock(output.mutex);
    output.sink = std::move(sink);
}

}  // namespace engine
