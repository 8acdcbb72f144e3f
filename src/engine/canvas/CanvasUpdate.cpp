/*
 * Runs the canvas work ahead of drawing, hooked to Graphics::BeforeDrawing by the constructor. Run
 * goes through fixed stages: fit canvases, lay out, build changed meshes, rebuild while fonts are
 * being emptied, place meshes, update batches, report culling. Later stages read what earlier ones
 * left in m_Changed and m_CullChanges, so the order matters.
 */
#include "engine/canvas/CanvasUpdate.h"

#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/font/Font.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

/// Enough for an atlas to be emptied once and then to grow to its limit.
constexpr int kMaxAtlasRounds = 5;

}  // namespace

CanvasUpdate& CanvasUpdate::Get() {
    return Immortal<CanvasUpdate>();
}

CanvasUpdate::CanvasUpdate() {
    Graphics::BeforeDrawing().Add([this] { Run(); });
}

void CanvasUpdate::Run() {
    if (std::exchange(m_IsRunning, true)) return;
    Guarded([&] {
        // The index and the copied Ref keep this loop valid if fitting a canvas changes the list.
        for (size_t i = 0; i < m_Canvases.size(); ++i) Ref(m_Canvases[i])->FitToScreen();
        onLayout();
    });
    BuildMeshes();
    // Round 0 passes false, the later rounds true.
    for (int round = 0; round < kMaxAtlasRounds && MakeRoomForGlyphs(round > 0); ++round) {
        BuildMeshes();
    }
    PlaceMeshes();
    for (const Ref<Canvas>& canvas : m_Canvases) canvas->UpdateBatches();
    ReportCulling();
    m_IsRunning = false;
}

void CanvasUpdate::BuildMeshes() {
    // Building runs subclasses and scripts, which may change further graphics.
    for (size_t i = 0; i < m_Changed.size(); ++i) {
        const Ref<Graphic> graphic = m_Changed[i];
        if (graphic && graphic->BuildMesh()) ++m_MeshesBuilt;
    }
}

bool CanvasUpdate::MakeRoomForGlyphs(bool isCrowded) {
    const std::vector<Ref<Font>> emptied = Font::MakeRoom(isCrowded);
    for (const Ref<Font>& font : emptied) {
        for (const Ref<Canvas>& canvas : m_Canvases) {
            for (const Ref<Graphic>& graphic : canvas->GetGraphics()) {
                const auto* text = dynamic_cast<const Text*>(graphic.Get());
                // The qualified call skips any override in a subclass.
                if (text && text->GetFont() == font) graphic->Graphic::SetVerticesDirty();
            }
        }
    }
    return !emptied.empty();
}

void CanvasUpdate::PlaceMeshes() {
    // The swap leaves m_Changed empty, so a graphic that is listed during placing waits for the
    // next run.
    m_Placing.swap(m_Changed);
    for (const Ref<Graphic>& graphic : m_Placing) {
        if (graphic && graphic->PlaceMesh()) m_CullChanges.push_back(graphic);
    }
    m_Placing.clear();
}

void CanvasUpdate::ReportCulling() {
    for (const Ref<Graphic>& graphic : m_CullChanges) {
        if (graphic) Guarded([&] { graphic->onCullStateChanged(graphic->IsCulled()); });
    }
    m_CullChanges.clear();
}

}  // namespace engine
