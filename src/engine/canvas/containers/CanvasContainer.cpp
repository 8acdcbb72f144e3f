#include "engine/canvas/containers/CanvasContainer.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {

void CanvasContainer::NotifyObservers() {
    for (CanvasObserver* observer : GetNode().GetComponentsInChildren<CanvasObserver>()) {
        observer->OnCanvasChanged();
    }
}

void CanvasContainer::RefreshGraphics() {
    RefreshGraphicsBelow(GetTransform());
}

// Queuing runs no scripts, so the tree can be walked as it is, with nothing collected. Groups fade
// their graphics every frame.
void CanvasContainer::RefreshGraphicsBelow(const Transform& node) {
    if (!node.GetNode().IsActiveSelf()) return;
    if (Graphic* graphic = node.GetNode().GetComponent<Graphic>()) graphic->Enqueue();
    for (int i = 0; i < node.GetChildCount(); ++i) RefreshGraphicsBelow(node.GetChild(i));
}

}  // namespace engine
