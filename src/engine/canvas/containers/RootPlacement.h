#pragma once

#include <optional>

#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Transform;

/// Lays a root canvas's rectangle over the screen. A view is a root for a moment between being
/// cloned and being given its parent, so the rectangle as it was before is kept to be put back.
class RootPlacement {
public:
    struct View {
        /// Null for an overlay.
        Camera* camera = nullptr;
        float planeDistance = 0;
        float scaleFactor = 1;

        Vector2 GetPixelSize() const;
        Matrix4 GetCanvasToWorld() const;
    };

    /// Writes only what has changed. Returns whether the size or the scale factor did.
    bool Fit(Transform& canvas, const View& view);
    void Restore(Transform& canvas);

private:
    struct Authored {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 sizeDelta;
        Vector2 anchoredPosition;
        float z;
        Quaternion rotation;
        Vector3 scale;
    };

    std::optional<Authored> m_Authored;
    Vector2 m_PixelSize;
    float m_ScaleFactor = 0;
};

}  // namespace engine
