/*
 * Keeps a std::exception thrown by a listener from unwinding through the list: it is logged and
 * false returned.
 */
#include "ui/views/lists/ListEvents.h"

#include "core/XLogger.h"

namespace xgame::XGUI {

bool GuardListEvent(engine::FunctionRef<void()> firing) {
    try {
        firing();
        return true;
    } catch (const std::exception& error) {
        XLogger::ERROR(error.what());
        return false;
    }
}

}  // namespace xgame::XGUI
