/*
 * Turns a list of boxes into baked navigation data, and describes that function to the type system
 * so that it can be called by its signature.
 */
#include "NavField.h"

#include "engine/navigation/baker/NavMeshBaker.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Scene.h"

namespace test {

void NavField::Describe(engine::TypeBuilder<NavField>& type) {
    type.Function<&NavField::Bake>("Bake(boxes, areas, scene)");
}

engine::Ref<engine::NavMeshData> NavField::Bake(const std::vector<engine::Bounds>& boxes,
                                                const std::vector<int>& areas,
                                                std::optional<std::string> scene) {
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.4f;
    settings.tileSize = 32;
    engine::NavMeshBaker baker(settings);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Areas pair with boxes by index: three boxes with areas {2} get 2, 0 and 0, and surplus
        // areas are ignored.
        baker.AddBox(engine::Matrix4::Translate(boxes[i].center), boxes[i].Size(),
                     i < areas.size() ? areas[i] : 0);
    }
    // The active scene is asked for its name even when `scene` holds one, as value_or evaluates
    // its argument first.
    return baker.Bake(scene.value_or(engine::Scene::GetActive().GetName()));
}

}  // namespace test
