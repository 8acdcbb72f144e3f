/*
 * Edits a camera's culling mask by layer, puts sorted canvases on nodes, and refreshes the draw
 * order of a whole subtree; scripts reach all of it through DescribeDrawing. Layer names become
 * numbers in ToLayers before any mask is touched, and the overloads that take names then hand over
 * to those that take numbers. Opening and closing start from the mask the camera has now, while
 * SetMask and AllMask replace it.
 */
#include "core/helpers/XUtility.h"
#include "core/nodes/EngineExtension.h"
#include "core/nodes/XSortingOrder.h"
#include "core/nodes/XSpriteMaskOrder.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/containers/CanvasScaler.h"
#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/script/LuaValue.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"

namespace xgame {
namespace {

using engine::Camera;
using engine::Canvas;
using engine::SceneNode;
using Names = std::vector<std::string>;
using Numbers = std::vector<int>;
/// Names or numbers: overloads cannot be told apart by a list's elements.
using Mixed = std::vector<engine::LuaValue>;

constexpr int kUnknownLayer = -1;
// As a mask, -1 has every bit set. It equals kUnknownLayer only by value: that one is a layer
// number, this one a mask.
constexpr int kAllLayers = -1;

Numbers ToLayers(const Names& names) {
    Numbers layers;
    for (const std::string& name : names) layers.push_back(engine::Layers::Find(name));
    return layers;
}

// Text is looked up as a layer name and anything else is read as a number, so one list may hold
// both kinds.
Numbers ToLayers(const Mixed& values) {
    Numbers layers;
    for (const engine::LuaValue& value : values) {
        const bool isName = value.GetType() == engine::LuaValue::Type::Text;
        layers.push_back(isName ? engine::Layers::Find(value.ToText()) : value.As<int>());
    }
    return layers;
}

template <class Sorter>
void UpdateAll(SceneNode& node) {
    for (Sorter* sorter : node.GetComponentsInChildren<Sorter>(true)) sorter->UpdateSortingOrder();
}

}  // namespace

void EngineExtension::DescribeDrawing(engine::TypeBuilder<EngineExtension>& type) {
    // The lambda gives the binding a single function to name, since OpenMask is overloaded; both
    // kinds of list go through the Mixed conversion.
    constexpr auto kOpen = [](Camera& camera, const Mixed& layers) {
        OpenMask(camera, ToLayers(layers));
    };
    constexpr auto kClose = [](Camera& camera, const Mixed& layers) {
        CloseMask(camera, ToLayers(layers));
    };
    type.Function<kOpen>("OpenMask(camera, layers)")
        .Function<kClose>("CloseMask(camera, layers)")
        .Function<&SetMask>("SetMask(camera, layerNames)")
        .Function<&AllMask>("AllMask(camera, isOpen)")
        .Function<&AddCanvas>("AddCanvas(node, sortingOrder)")
        .Function<&UpdateAllChildSortingOrder>("UpdateAllChildSortingOrder(node)");
}

void EngineExtension::OpenMask(Camera& camera, const Numbers& layers) {
    camera.cullingMask = XUtility::AddMask(camera.cullingMask, layers);
}

void EngineExtension::OpenMask(Camera& camera, const Names& layerNames) {
    OpenMask(camera, ToLayers(layerNames));
}

void EngineExtension::CloseMask(Camera& camera, const Numbers& layers) {
    camera.cullingMask = XUtility::SubMask(camera.cullingMask, layers);
}

void EngineExtension::CloseMask(Camera& camera, const Names& layerNames) {
    CloseMask(camera, ToLayers(layerNames));
}

void EngineExtension::SetMask(Camera& camera, const Names& layerNames) {
    Numbers layers = ToLayers(layerNames);
    // Names that were not found must go before the mask is built, because -1 is no bit position.
    std::erase(layers, kUnknownLayer);
    // Starting from 0 closes each layer that is not listed.
    camera.cullingMask = XUtility::AddMask(0, layers);
}

void EngineExtension::AllMask(Camera& camera, bool isOpen) {
    camera.cullingMask = isOpen ? kAllLayers : 0;
}

void EngineExtension::AddCanvas(SceneNode& node, int sortingOrder) {
    // Only a canvas made here is told to override sorting; one that is already on the node keeps
    // its own setting and just receives the order.
    if (!node.GetComponent<Canvas>()) node.AddComponent<Canvas>().SetOverrideSorting(true);
    node.GetOrAddComponent<engine::CanvasScaler>();
    node.GetOrAddComponent<engine::GraphicRaycaster>();
    node.GetComponent<Canvas>()->SetSortingOrder(sortingOrder);
}

void EngineExtension::UpdateAllChildSortingOrder(SceneNode& node) {
    // The sorting orders go first: in interface mode they may add or renumber a canvas, and a mask
    // below it derives its range from that canvas. The mask pass throws at a node without a sprite
    // mask, by which time the sorting orders are applied.
    UpdateAll<XGUI::XSortingOrder>(node);
    UpdateAll<XGUI::XSpriteMaskOrder>(node);
}

}  // namespace xgame
