#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/components/Renderer.h"

namespace engine {

/// Draws a sprite in the world, with its pivot at the node.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Ref<Sprite> sprite;
    Color color = Color::White();

private:
    Bounds GetLocalBounds() const override;
    void AddItems(DrawList& list, DrawItem item) const override;
    Ref<Material> GetDefaultMaterial() const override { return Material::DefaultSprite(); }
};

}  // namespace engine
