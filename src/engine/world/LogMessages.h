#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/script/Describable.h"

namespace engine {

/// The kinds of log message, in the order that scripts number them.
enum class LogType { Error, Assert, Warning, Log, Exception };
inline constexpr Enumerator<LogType> kLogTypeNames[] = {{"Error", LogType::Error},
                                                        {"Assert", LogType::Assert},
                                                        {"Warning", LogType::Warning},
                                                        {"Log", LogType::Log},
                                                        {"Exception", LogType::Exception}};

/// The log as an event of the main thread: every entry logged there, split into its text and the
/// Lua traceback that ends it. Entries of other threads are left out, since the handlers belong to
/// the main thread. Main thread only.
class LogMessages {
public:
    using Handler =
        Callback<void(const std::string& condition, const std::string& stackTrace, LogType type)>;

    /// The first use starts listening to the log, and takes the calling thread for the main one.
    static Handler& OnMessage();
};

}  // namespace engine
