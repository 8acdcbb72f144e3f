/*
 * Turns pairs of vertices into a single draw item and paints it at once with the view of the
 * camera being drawn.
 */
#include "engine/render/LineDrawing.h"

#include "engine/render/Camera.h"
#include "engine/render/Kept.h"
#include "engine/render/Mesh.h"
#include "engine/render/frame/FrameRenderer.h"
#include "engine/render/frame/Painter.h"
#include "engine/world/Transform.h"

namespace engine {

bool LineDrawing::Draw(const Material& material, const Matrix4& matrix,
                       std::span<const Vertex> segments) {
    const FrameRenderer& frames = FrameRenderer::Get();
    const Camera* camera = frames.GetDrawnCamera();
    if (!camera || segments.size() < 2) return false;
    // One mesh is refilled by each call. The item below holds bare pointers, so this reference
    // also keeps the mesh alive while it is drawn.
    const auto mesh = Kept([] { return MakeAsset<Mesh>(); });
    mesh->SetLines(segments);
    const DrawItem item{mesh.Get(), mesh->GetWholeRange(), &material, nullptr, matrix};
    Painter::Get().DrawAlone(item, camera->GetViewMatrix(), camera->GetProjectionMatrix(),
                             camera->GetTransform().GetPosition(), frames.GetDrawnSize());
    return true;
}

}  // namespace engine
