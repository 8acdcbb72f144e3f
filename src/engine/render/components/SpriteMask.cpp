/*
 * Hands an enabled mask's sprite to a camera's list as a `DrawList::Mask`, which `Painter` later
 * draws into the stencil without colour. The overlay gets no masks.
 */
#include "engine/render/components/SpriteMask.h"

#include "engine/render/Material.h"
#include "engine/render/frame/DrawList.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {

void SpriteMask::Describe(TypeBuilder<SpriteMask>& type) {
    type.StoredField<&SpriteMask::sprite>("sprite")
        .StoredField<&SpriteMask::alphaCutoff>("alphaCutoff")
        .StoredField<&SpriteMask::hasCustomRange>("hasCustomRange")
        .StoredField<&SpriteMask::backSortingOrder>("backSortingOrder")
        .StoredField<&SpriteMask::frontSortingOrder>("frontSortingOrder");
}

void SpriteMask::Collect(DrawList& list) {
    if (list.IsOverlay() || !sprite) return;
    DrawList::Mask mask{.shape = {.material = Material::DefaultSprite().Get(),
                                  .matrix = GetTransform().GetLocalToWorld(),
                                  .alphaCutoff = alphaCutoff,
                                  .layer = GetNode().GetLayer()}};
    sprite->FillItem(mask.shape);
    // Without a custom range the mask keeps the widest limits, those `DrawList::Mask` starts with.
    // With 0 at the back and 2 at the front, orders 1 and 2 are covered but 0 is not.
    if (hasCustomRange) {
        mask.backOrder = backSortingOrder;
        mask.frontOrder = frontSortingOrder;
    }
    list.Add(mask);
}

}  // namespace engine
