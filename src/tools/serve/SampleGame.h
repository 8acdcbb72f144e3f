#pragma once

namespace xgame::serve {

class GameServer;

/// Makes `server` both the login and the gate server of the sample.
///
/// - `ILogin::login(string name)` gives `string address, int port` of the gate.
/// - `IGate::enter(string name)` gives `string greeting`, then push 1 with `string notice`.
/// - `IField::patrol(string id, int x, int z)` gives `int count`, then that many pushes 2, each
///   `string id, int x, int z`: a walk of the monster `id` round its home at (x, z). Places are
///   in centimetres on the ground plane.
void ServeSampleGame(GameServer& server);

}  // namespace xgame::serve
