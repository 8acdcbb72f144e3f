#pragma once

#include <string>

namespace xgame {

/// What the operators of the web services supply to a build, shipped as "services.json". Scripts
/// never see it, and nothing may log the salts.
struct ServiceSettings {
    /// Read on first use. What is missing is empty; a damaged file is logged and counts as missing.
    static const ServiceSettings& Get();

    std::string centreSalt;  ///< Signs requests to the centre service.
    std::string imageSalt;   ///< Signs requests to the image service and the voice service.
    std::string voiceUrl;
    /// The SHA-256 of the one script that the profiler's debug page may fetch and run; without
    /// it, the page runs none.
    std::string injectDigest;
};

}  // namespace xgame
