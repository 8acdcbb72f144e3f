/*
 * Completes the draw item that the caller began with the sprite's own data and the tint, then
 * passes it on with the shared material. Without a sprite nothing is added and the bounds are
 * default ones.
 */
#include "engine/render/components/SpriteRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.StoredField<&SpriteRenderer::sprite>("sprite").StoredField<&SpriteRenderer::color>(
        "color");
}

Bounds SpriteRenderer::GetLocalBounds() const {
    return sprite ? sprite->GetMesh().GetBounds() : Bounds();
}

void SpriteRenderer::AddItems(DrawList& list, DrawItem item) const {
    if (!sprite) return;
    sprite->FillItem(item);
    item.tint = color;
    AddItem(list, item, GetSharedMaterial());
}

}  // namespace engine
