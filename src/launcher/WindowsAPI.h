#pragma once

#include <cstdint>
#include <string>

#include "engine/script/Describable.h"

namespace xgame {

/// The desktop window helpers that scripts of the developer build call. This desktop leaves the
/// window to the engine, so they change nothing and answer as for a window that is not theirs.
class WindowsAPI {
public:
    static void Describe(engine::TypeBuilder<WindowsAPI>& type);

    static std::intptr_t GetMainWindowHandle() { return kMainWindowHandle; }
    static bool IsMainWindow(std::intptr_t) { return false; }
    static long SetWindowLongValue(std::intptr_t, int, long) { return 0; }
    static void SetWindowNotBorder(bool) {}
    static void SetWindowTitle(const std::string&) {}

    static constexpr const char* kWrapper = "wrapper";
    static constexpr std::intptr_t kMainWindowHandle = 0;
};

}  // namespace xgame
