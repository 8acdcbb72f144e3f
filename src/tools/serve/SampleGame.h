#pragma once

namespace xgame::serve {

class GameServer;

/// Makes `server` both the login and the gate server of the sample.
///
/// - `ILogin::login(string name)` gives `string address, int port` of the gate.
/// - `IGate::enter(string name)` gives `string greeting`, then push 1 with `string notice`.
void ServeSampleGame(GameServer& server);

}  // namespace xgame::serve
