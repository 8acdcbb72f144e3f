#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Numbers.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace engine {
struct RaycastHit;
}

namespace xgame {

/// Byte sizes as text, layer masks, a cast from the screen into the scene, the version text and
/// the state of the network.
class XUtility {
public:
    struct Revisions {
        std::string art;
        std::string dev;
    };

    static void Describe(engine::TypeBuilder<XUtility>& type);

    /// "1023 B", "1.00 KB" or "1.50 MB".
    static std::string FormatBytes(int64_t bytes);
    static std::string FormatBytes(std::floating_point auto bytes) {
        return FormatBytes(engine::SaturateCast<int64_t>(bytes));
    }

    /// Layer numbers count modulo 32.
    static int AddMask(int mask, const std::vector<int>& layers);
    static int SubMask(int mask, const std::vector<int>& layers);

    /// Casts from a point of the interface camera's screen into the scene, through the main
    /// camera, without a length limit and against the named layers only; names of no layer add
    /// nothing. Without an interface camera the point is the screen's. False, with an empty hit,
    /// without a main camera.
    static bool ScreenPointToScene(engine::Vector3 point, engine::RaycastHit& hit,
                                   const std::vector<std::string>& layers);

    /// The app's version, with the content's revisions once they are known.
    static std::string GetGameVerion();
    /// Gives the revisions of the current version record, if any. The folder that owns it sets
    /// this.
    static engine::Callback<std::optional<Revisions>()>& RevisionSource();

    static bool IsNetworkValid();
    static bool IsNetworkWifi();
    static bool IsNetwork4G();

    /// Always throws: code cannot be loaded at run time.
    static void LoadAssembly(const std::string& path);
};

}  // namespace xgame
