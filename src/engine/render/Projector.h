#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/world/Component.h"

namespace engine {

class DrawList;

/// Throws its material onto what lies in its box along its node's +z: each renderer that the
/// camera draws, on a layer that it does not ignore, is drawn once more with that material.
/// Shaders find the point on the projector's picture with `Projected()`.
class Projector : public Component {
public:
    /// After the opaque and before the transparent.
    static constexpr int kQueue = RenderQueue::kTransparent - 1;

    static void Describe(TypeBuilder<Projector>& type);

    /// Adds the projected items of every enabled projector to the list, which holds the rest.
    static void ProjectAll(DrawList& list);

    /// From the world to the projector's clip space, as a camera's view and projection.
    Matrix4 GetViewProjection() const;

    bool orthographic = false;
    float orthographicSize = 10;  ///< Half the height.
    float fieldOfView = 60;       ///< Vertical, in degrees.
    float aspectRatio = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    Ref<Material> material;
    int ignoreLayers = 0;  ///< Bit n leaves layer n alone.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Project(DrawList& list, std::size_t itemCount);

    /// What the items of the frame point at.
    Matrix4 m_Projection;
};

}  // namespace engine
