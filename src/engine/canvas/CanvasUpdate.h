#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {

class Canvas;
class Graphic;

/// The work before each frame is drawn: root canvases are fitted to the screen, then layouts,
/// meshes and batches are rebuilt. It touches only what has changed.
class CanvasUpdate {
public:
    static CanvasUpdate& Get();

    CanvasUpdate();

    /// Does nothing when called from inside itself.
    void Run();

    /// The enabled canvases, nested ones too, in the order in which they were enabled.
    const std::vector<Ref<Canvas>>& GetCanvases() const { return m_Canvases; }
    /// How many meshes have been built since the start.
    long GetMeshesBuilt() const { return m_MeshesBuilt; }

    /// The moment to move rectangles, so that the meshes of this update follow.
    Callback<void()> onLayout;

private:
    friend class Canvas;
    friend class Graphic;

    void BuildMeshes();
    bool MakeRoomForGlyphs(bool isCrowded);
    void PlaceMeshes();
    void ReportCulling();

    std::vector<Ref<Canvas>> m_Canvases;
    std::vector<Ref<Graphic>> m_Changed;
    std::vector<Ref<Graphic>> m_Placing;
    std::vector<Ref<Graphic>> m_CullChanges;
    long m_MeshesBuilt = 0;
    bool m_IsRunning = false;
};

}  // namespace engine
