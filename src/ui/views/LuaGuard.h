#pragma once

#include <exception>

#include "core/XLogger.h"

namespace xgame::XGUI {

/// Runs a listener that scripts gave; what it raises is logged, and the caller goes on.
template <class Work>
void CallGuarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        XLogger::ERROR(error.what());
    }
}

}  // namespace xgame::XGUI
