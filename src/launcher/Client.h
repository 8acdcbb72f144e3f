#pragma once

namespace xgame {

/// The `xgame` program: reads its command line, sets the app up and runs it. Returns the exit
/// status: the one that the game quits with, or 1 when it cannot start.
int RunClient(int argc, char** argv);

}  // namespace xgame
