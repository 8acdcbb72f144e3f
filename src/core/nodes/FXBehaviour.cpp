/*
 * Supplies effect components with kept companions and with a draw order relative to the enclosing
 * canvas. Companions are searched for once and reused, but the canvas is looked up on each call,
 * so a node that moves to another parent gets the right base at its next update.
 */
#include "core/nodes/FXBehaviour.h"

#include "engine/base/Numbers.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

using engine::Canvas;

void FXBehaviour::Describe(engine::TypeBuilder<FXBehaviour>& type) {
    type.Property<&FXBehaviour::GetCacheTransform>("CacheTransform")
        .Property<&FXBehaviour::GetCacheImage>("CacheImage")
        .Property<&FXBehaviour::GetCacheSpriteRenderer>("CacheSpriteRenderer");
}

engine::Ref<engine::Image> FXBehaviour::GetCacheImage() {
    return Companion(m_CacheImage);
}

engine::Ref<engine::SpriteRenderer> FXBehaviour::GetCacheSpriteRenderer() {
    return Companion(m_SpriteRenderer);
}

Canvas* FXBehaviour::FindEnclosingCanvas() const {
    // The search starts at the parent: a canvas on this node may carry an order computed here, and
    // using it as the base would add the offset again at each update.
    const engine::Transform* parent = GetTransform().GetParent();
    return parent ? parent->GetNode().GetComponentInParent<Canvas>(true) : nullptr;
}

int FXBehaviour::OrderFromCanvas(int offset) const {
    const Canvas* canvas = FindEnclosingCanvas();
    // A double holds the sum of two ints exactly, so nothing overflows before the cast clamps it:
    // 2147483647 + 50 gives 2147483647.
    const double base = canvas ? canvas->GetSortingOrder() : 0;
    return engine::SaturateCast<int>(base + offset);
}

}  // namespace xgame
