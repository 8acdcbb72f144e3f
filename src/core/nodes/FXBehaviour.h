#pragma once

#include "engine/world/SceneNode.h"

namespace engine {
class Canvas;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace xgame {

/// A component that keeps its companions on the node once it has found them. Each may be null.
class FXBehaviour : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FXBehaviour>& type);

    engine::Transform& GetCacheTransform() const { return GetTransform(); }
    engine::Ref<engine::Image> GetCacheImage();
    engine::Ref<engine::SpriteRenderer> GetCacheSpriteRenderer();

protected:
    /// Looks again while `kept` is empty or destroyed.
    template <class T>
    const engine::Ref<T>& Companion(engine::Ref<T>& kept) const {
        if (!kept) kept = GetNode().GetComponent<T>();
        return kept;
    }

    /// The nearest canvas above this node, active or not.
    engine::Canvas* FindEnclosingCanvas() const;
    /// That canvas's sorting order, or 0, moved by `offset`.
    int OrderFromCanvas(int offset) const;

private:
    engine::Ref<engine::Image> m_CacheImage;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
};

}  // namespace xgame
