#include "engine/canvas/containers/CanvasContainer.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/world/SceneNode.h"

namespace engine {

void CanvasContainer::NotifyObservers() {
    for (CanvasObserver* observer : GetNode().GetComponentsInChildren<CanvasObserver>()) {
        observer->OnCanvasChanged();
    }
}

void CanvasContainer::RefreshGraphics() {
    for (Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>()) graphic->Enqueue();
}

}  // namespace engine
