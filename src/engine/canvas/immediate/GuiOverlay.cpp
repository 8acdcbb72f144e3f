/*
 * Shows immediate-mode drawing through ordinary canvas objects that are kept and reused. Each draw
 * call takes the next item of its pool, creating it if needed, and sets it up afresh. The first
 * use in a new frame sets both counts back to zero, and the layout callback then disables the
 * items beyond them.
 */
#include "engine/canvas/immediate/GuiOverlay.h"

#include <limits>

#include "engine/base/Immortal.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdate.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

constexpr std::string_view kPictureLayer = "Pictures";
constexpr std::string_view kTextLayer = "Texts";

void Place(Transform& transform, Rect area) {
    // Anchors and pivot sit at the top left, where canvas y points up, hence the sign.
    transform.SetAnchoredPosition({area.x, -area.y});
    transform.SetSizeDelta(area.Size());
}

}  // namespace

GuiOverlay& GuiOverlay::Get() {
    return Immortal<GuiOverlay>();
}

GuiOverlay::GuiOverlay() {
    // The callback keeps `this`, so the overlay must outlive it.
    CanvasUpdate::Get().onLayout.Add([this] { HideUnused(); });
}

void GuiOverlay::DrawPicture(Rect area, const Ref<Texture>& texture, Color color) {
    RawImage& picture = Take(m_Pictures, kPictureLayer, area);
    picture.SetTexture(texture);
    picture.SetColor(color);
}

// The returned text is on loan for this frame: later frames can give the same object to another
// label.
Text& GuiOverlay::DrawText(Rect area, std::string_view text, const GuiStyle& style, Color color) {
    Text& label = Take(m_Texts, kTextLayer, area);
    if (label.GetText() != text) label.SetText(std::string(text));
    label.SetFontSize(style.fontSize);
    label.SetAlignment(style.alignment);
    label.SetColor(color);
    return label;
}

template <class T>
T& GuiOverlay::Take(Pool<T>& pool, std::string_view layer, Rect area) {
    StartOverInNewFrame();
    if (pool.used == pool.items.size()) pool.items.emplace_back();
    Ref<T>& item = pool.items[pool.used++];
    if (!item) {
        if (!m_Overlay) {
            m_Overlay = SceneNode::Create("ImmediateGui");
            m_Overlay->KeepAcrossLoads();
            m_Overlay->AddComponent<Canvas>().SetSortingOrder(std::numeric_limits<int>::max());
            // The order matters: the later sibling draws on top, which keeps texts above pictures.
            MakeLayer(kPictureLayer);
            MakeLayer(kTextLayer);
        }
        item = SceneNode::Create(std::string(layer))->AddComponent<T>();
        item->SetRaycastTarget(false);
        Transform& transform = item->GetTransform();
        // The layer is found by name, so it must be one that MakeLayer was given.
        transform.SetParent(m_Overlay->GetTransform().Find(layer), false);
        transform.SetAnchorMin(Vector2::Up());
        transform.SetAnchorMax(Vector2::Up());
        transform.SetPivot(Vector2::Up());
    }
    Place(item->GetTransform(), area);
    item->SetEnabled(true);
    return *item;
}

Ref<SceneNode> GuiOverlay::MakeLayer(std::string_view name) {
    Ref<SceneNode> layer = SceneNode::Create(std::string(name));
    Transform& transform = layer->GetTransform();
    transform.SetParent(&m_Overlay->GetTransform(), false);
    // Stretched over the whole overlay, so an item's top left anchor is the screen's top left.
    transform.SetAnchorMin(Vector2::Zero());
    transform.SetAnchorMax(Vector2::One());
    transform.SetSizeDelta(Vector2::Zero());
    return layer;
}

void GuiOverlay::StartOverInNewFrame() {
    if (m_Frame == Time::FrameCount()) return;
    m_Frame = Time::FrameCount();
    m_Pictures.used = 0;
    m_Texts.used = 0;
}

void GuiOverlay::HideUnused() {
    // A frame that draws nothing reaches the reset here; without it the old counts would keep the
    // last frame's items visible. After five pictures and then three, items 3 and 4 are disabled.
    StartOverInNewFrame();
    const auto hide = [](auto& pool) {
        for (size_t i = pool.used; i < pool.items.size(); ++i) {
            if (pool.items[i]) pool.items[i]->SetEnabled(false);
        }
    };
    hide(m_Pictures);
    hide(m_Texts);
}

}  // namespace engine
