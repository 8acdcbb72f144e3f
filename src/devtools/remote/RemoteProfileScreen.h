#pragma once

namespace xgame::RemoteProfile {

class RemoteProfileClient;

/// The profiling client's start screen, made when no template gave it one: the scene list, a test
/// mode switch and the start button, on an overlay canvas below the client's node.
class RemoteProfileScreen {
public:
    static void Build(RemoteProfileClient& client);
};

}  // namespace xgame::RemoteProfile
