#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/frame/DrawSource.h"
#include "engine/world/Component.h"

namespace engine {

/// An invisible shape that shows or hides renderers, as their `maskInteraction` says.
class SpriteMask : public Component, private DrawSource {
public:
    static void Describe(TypeBuilder<SpriteMask>& type);

    Ref<Sprite> sprite;
    float alphaCutoff = 0.2f;
    /// Limits the mask to sorting orders above the back one, up to and including the front one.
    bool hasCustomRange = false;
    int backSortingOrder = 0;
    int frontSortingOrder = 0;

protected:
    void OnEnable() override { SetListed(true); }
    void OnDisable() override { SetListed(false); }

private:
    void Collect(DrawList& list) override;
};

}  // namespace engine
