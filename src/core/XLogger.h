#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/script/Describable.h"

namespace xgame {

/// The levelled logger. Each line begins with the time and the frame. Any thread may use it.
class XLogger {
public:
    enum class DebugLevel { DEBUG, INFO, WARNING, ERROR, NOLOG };

    static void Describe(engine::TypeBuilder<XLogger>& type);

    static void DEBUG(const engine::FormatArg& message) { Write(DebugLevel::DEBUG, message); }
    static void INFO(const engine::FormatArg& message) { Write(DebugLevel::INFO, message); }
    static void WARNING(const engine::FormatArg& message) { Write(DebugLevel::WARNING, message); }
    static void ERROR(const engine::FormatArg& message) { Write(DebugLevel::ERROR, message); }

    // These format only a line that will be written.
    static void DebugFormat(std::string_view format, const auto&... args) {
        if (IsOn(DebugLevel::DEBUG)) DEBUG(engine::Format(format, args...));
    }
    static void InfoFormat(std::string_view format, const auto&... args) {
        if (IsOn(DebugLevel::INFO)) INFO(engine::Format(format, args...));
    }
    static void WarningFormat(std::string_view format, const auto&... args) {
        if (IsOn(DebugLevel::WARNING)) WARNING(engine::Format(format, args...));
    }
    static void ErrorFormat(std::string_view format, const auto&... args) {
        if (IsOn(DebugLevel::ERROR)) ERROR(engine::Format(format, args...));
    }

    /// Appends a line to a file, whatever the level; an empty one gets no head. Throws on failure.
    static void RecordLog(const std::string& filePath, std::string_view content,
                          std::string_view tag);
    /// Only writes an INFO line; nothing is sent anywhere.
    static void ReportException(std::string_view name, std::string_view message,
                                std::string_view stackTrace);
    static std::string GetLoggerHead(std::string_view tag);

    /// The calling thread's number, never 0. The launcher stores it in `s_MainThreadId`.
    static int CurrentThreadId();

    /// The frame number in the heads moves only when this thread logs.
    static inline std::atomic<int> s_MainThreadId = 0;
    /// Lines below this level are dropped.
    static inline std::atomic<DebugLevel> s_DebugLevel = DebugLevel::DEBUG;

private:
    template <DebugLevel kLevel>
    static void DescribeLevel(engine::TypeBuilder<XLogger>& type, const std::string& name);

    static bool IsOn(DebugLevel level) { return s_DebugLevel <= level; }
    static void Write(DebugLevel level, const engine::FormatArg& message);

    static inline std::atomic<int> s_FrameCount = 0;
};

}  // namespace xgame
