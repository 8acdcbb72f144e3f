#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/FileStore.h"

namespace xgame::pack {

/// A file that the packer makes rather than copies.
struct MadeFile {
    std::string name;
    std::string bytes;
};

/// The name of the navigation mesh of a scene file: "field.navmesh" for "field.engine".
std::string NavMeshFileOf(const std::string& sceneFile);

/// Bakes the navigation mesh of a scene that has a `NavMeshSurface`, from its enabled solid
/// colliders on the surface's layers; nothing for a scene without one. Throws for a surface that
/// does not name the scene's own mesh, and for a scene that cannot be baked.
std::optional<MadeFile> BakeNavigation(std::shared_ptr<const engine::FileStore> sources,
                                       const std::string& sceneFile);

}  // namespace xgame::pack
