#pragma once

namespace xgame {

/// Fills the callbacks that lower folders leave open for the launcher: the loading screen's splash,
/// the SDK bridge's alerts, and the Lua host's script loader.
struct ServiceHooks {
    static void Connect();
};

}  // namespace xgame
