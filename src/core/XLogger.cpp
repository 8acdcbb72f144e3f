/*
 * Turns log calls from C++ and Lua into lines that share one kind of head, and sends them to the
 * engine's log or, for `RecordLog`, to a file. Levelled calls meet in `Write`, which picks the tag
 * and severity; exception reports join them as formatted INFO text. The threshold, the main
 * thread's id and the last known frame are shared between threads as atomics.
 */
#include "core/XLogger.h"

#include <mutex>

#include <unistd.h>

#include "core/lua/LuaFormat.h"
#include "engine/base/Files.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Log.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

using engine::LogLevel;
using OptionalText = std::optional<std::string_view>;

struct LevelStyle {
    std::string_view tag;
    LogLevel severity;
};

// Indexed by the value of `DebugLevel`, so the rows must keep the order of the enumerators.
// `NOLOG` has no row and must not be passed to `Write`. Each tag ends in a space because the
// message follows it directly.
constexpr LevelStyle kLevelStyles[] = {{"DEBUG ", LogLevel::Info},
                                       {"INFO ", LogLevel::Info},
                                       {"WARNING ", LogLevel::Warning},
                                       {"ERROR ", LogLevel::Error}};

// Lua may leave out the content or the tag, which then count as empty text.
void RecordFromLua(const std::string& filePath, OptionalText content, OptionalText tag) {
    XLogger::RecordLog(filePath, content.value_or(""), tag.value_or(""));
}

void ReportFromLua(OptionalText name, OptionalText message, OptionalText stackTrace) {
    XLogger::ReportException(name.value_or(""), message.value_or(""), stackTrace.value_or(""));
}

}  // namespace

// Registers two functions for a level, such as `DEBUG(message)` and `DEBUG_Format(format, ...)`.
// The level is a template parameter because the lambdas are themselves template arguments and so
// cannot capture it.
template <XLogger::DebugLevel kLevel>
void XLogger::DescribeLevel(engine::TypeBuilder<XLogger>& type, const std::string& name) {
    constexpr auto kWrite = [](const engine::LuaValue& message) {
        // Tested before the Lua value is converted, since the same test inside `Write` would come
        // too late to save that work.
        if (IsOn(kLevel)) Write(kLevel, ToFormatArg(message));
    };
    constexpr auto kWriteFormat = [](std::string_view format, const engine::LuaArguments& args) {
        if (IsOn(kLevel)) Write(kLevel, FormatLuaArguments(format, args));
    };
    type.Function<kWrite>(name + "(message)");
    type.Function<kWriteFormat>(name + "_Format(format, ...)");
}

void XLogger::Describe(engine::TypeBuilder<XLogger>& type) {
    DescribeLevel<DebugLevel::DEBUG>(type, "DEBUG");
    DescribeLevel<DebugLevel::INFO>(type, "INFO");
    DescribeLevel<DebugLevel::WARNING>(type, "WARNING");
    DescribeLevel<DebugLevel::ERROR>(type, "ERROR");
    type.Function<RecordFromLua>("RecordLog(filePath, content, tag)")
        .Function<ReportFromLua>("ReportException(name, message, stackTrace)")
        .Function<&XLogger::GetLoggerHead>("GetLoggerHead(tag)")
        .Function<&XLogger::CurrentThreadId>("CurrentThreadId")
        .Property<[] { return s_MainThreadId.load(); }, [](int id) { s_MainThreadId = id; }>(
            "s_MainThreadId")
        .Property<[] { return s_DebugLevel.load(); },
                  [](DebugLevel level) { s_DebugLevel = level; }>("s_DebugLevel");
}

void XLogger::Write(DebugLevel level, const engine::FormatArg& message) {
    if (!IsOn(level)) return;
    const LevelStyle& style = kLevelStyles[static_cast<int>(level)];
    engine::Log(style.severity, GetLoggerHead(style.tag) + engine::ToText(message));
}

void XLogger::RecordLog(const std::string& filePath, std::string_view content,
                        std::string_view tag) {
    static std::mutex s_FileMutex;
    const std::string line = content.empty() ? "" : GetLoggerHead(tag).append(content);
    // The line is complete before the lock is taken, so threads wait only for the append. The one
    // mutex serves all file paths.
    const std::scoped_lock lock(s_FileMutex);
    engine::AppendToFile(filePath, line + '\n');
}

void XLogger::ReportException(std::string_view name, std::string_view message,
                              std::string_view stackTrace) {
    InfoFormat("异常上报：ReportException name:{0} message:{1} stackTrace:{2}", name, message,
               stackTrace);
}

std::string XLogger::GetLoggerHead(std::string_view tag) {
    // Other threads reuse the number that the main thread stored last. Until `s_MainThreadId` is
    // set it is 0, which matches no thread, so the frame stays at 0.
    if (CurrentThreadId() == s_MainThreadId) s_FrameCount = engine::Time::FrameCount();
    const std::string time = engine::LocalTime::Now().ToString("yyyy-MM-dd HH:mm:ss fff");
    // For frame 120 and the tag "INFO ", the time is followed by 120 in angle brackets, then "]
    // INFO ".
    return engine::Format("[{0} \u3008{1}\u3009] {2}", time, s_FrameCount.load(), tag);
}

int XLogger::CurrentThreadId() {
    return gettid();
}

}  // namespace xgame
