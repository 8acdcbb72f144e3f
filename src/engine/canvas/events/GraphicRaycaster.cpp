/*
 * Tests the graphics of the canvas on its node against a screen point, and records with each hit
 * the values that place it among those of other canvases.
 */
#include "engine/canvas/events/GraphicRaycaster.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdate.h"
#include "engine/canvas/events/Pointers.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type) {
    type.Method<&GraphicRaycaster::Raycast>("Raycast(screenPoint)");
}

void GraphicRaycaster::OnEnable() {
    // Called for its effect alone: the first use starts the polling of the pointers.
    Pointers::Get();
}

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    AddHits(screenPoint, hits);
    return hits;
}

// Appends without clearing, as `RaycastAll` collects several canvases in one list.
void GraphicRaycaster::AddHits(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    const Canvas* canvas = GetNode().GetComponent<Canvas>();
    if (!IsActiveAndEnabled() || !canvas || !canvas->IsActiveAndEnabled()) return;
    const Ref<Canvas> sorting = canvas->GetSortingCanvas();
    if (!sorting) return;
    const auto& canvases = CanvasUpdate::Get().GetCanvases();
    // The list's size if the sorting canvas is not in it.
    const auto index = static_cast<int>(std::ranges::find(canvases, sorting) - canvases.begin());

    const auto graphics = sorting->GetGraphics();
    for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
        Graphic* graphic = graphics[depth].Get();
        // Canvases may share one sorting canvas and so its list. Each raycaster takes just its own
        // canvas's graphics, so none is hit twice, and `depth` stays comparable among them.
        if (!graphic || graphic->GetCanvas() != canvas || !graphic->Raycast(screenPoint)) continue;
        hits.push_back({graphic->GetNode(), canvas->GetEventCamera(), sorting->GetSortingOrder(),
                        index, depth});
    }
}

}  // namespace engine
