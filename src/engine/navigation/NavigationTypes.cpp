/*
 * Registers the navigation enum, the script-visible types and the importer for baked meshes in one
 * call. Content types are registered first, and the navigation module is opened before its own
 * types are added.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/content/ContentTypes.h"
#include "engine/content/Importer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshImporter.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Transform.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    RegisterContentTypes(types);
    // A false result leaves before any navigation type or the importer is added, though the
    // content types have been asked for by then.
    if (!types.BeginModule("navigation")) return;
    types.AddEnum<NavMeshPathStatus>("Engine.NavMeshPathStatus",
                                     {{"PathComplete", NavMeshPathStatus::PathComplete},
                                      {"PathPartial", NavMeshPathStatus::PathPartial},
                                      {"PathInvalid", NavMeshPathStatus::PathInvalid}});
    types.Add<NavMeshHit>("Engine.NavMeshHit");
    types.Add<NavMeshPath>("Engine.NavMeshPath");
    types.Add<NavMeshBuildSettings>("Engine.NavMeshBuildSettings");
    types.Add<NavMeshData, Asset>("Engine.NavMeshData");
    types.Add<NavMesh>("Engine.NavMesh");
    types.Add<OffMeshLink, Component>("Engine.OffMeshLink");
    types.Add<NavMeshSurface, Component>("Engine.NavMeshSurface");
    // Ties the .navmesh extension to the importer whose Build produces the NavMeshData registered
    // above.
    RegisterImporter<NavMeshImporter>(".navmesh");
}

}  // namespace engine
