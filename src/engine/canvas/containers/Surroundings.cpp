/*
 * Finds what the nodes above a graphic do to it: its canvases, groups and masks. One walk from the
 * node to the top of the tree collects them, nearest first, and the other methods combine what it
 * found into a matrix, an alpha, a clip or a hit test. The matrix and the clip are measured in the
 * space of the root canvas.
 */
#include "engine/canvas/containers/Surroundings.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/containers/Mask.h"
#include "engine/canvas/containers/RectMask.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

template <class T>
Ref<T> FindEnabled(const Transform& node) {
    Ref<T> component = node.GetNode().GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// A mask without an enabled graphic has no shape to cut with, so it counts as none.
Ref<Mask> FindWorkingMask(const Transform& node) {
    Ref<Mask> mask = FindEnabled<Mask>(node);
    return mask && FindEnabled<Graphic>(node) ? mask : nullptr;
}

// The upright box around the four moved corners: a square with sides of 2, turned by 45 degrees,
// gets a box about 2.83 wide and high.
Rect GetBoxAround(const Rect& rect, const Matrix4& matrix) {
    const auto corner = [&](float x, float y) {
        return Rect(matrix.TransformPoint(Vector3(rect.PointAt({x, y}))).XY(), {});
    };
    if (rect.IsEmpty()) return {};
    return corner(0, 0).Union(corner(0, 1)).Union(corner(1, 1)).Union(corner(1, 0));
}

}  // namespace

Surroundings Surroundings::Of(const Transform& node, Masking masking) {
    Surroundings found{.ownMask = FindWorkingMask(node)};
    bool takesGroups = true;
    bool isHidden = false;
    bool isCutOff = false;
    for (const Transform* at = &node; at; at = at->GetParent()) {
        const Ref<Transform> ancestor(const_cast<Transform*>(at));
        // A group that ignores its parents still counts itself; only those above it are left out.
        if (Ref<CanvasGroup> group = takesGroups ? FindEnabled<CanvasGroup>(*at) : nullptr) {
            takesGroups = !group->IgnoresParentGroups();
            found.groups.push_back(std::move(group));
        }
        // A mask acts on what lies below it, so the node's own is not listed here but kept as its
        // own mask.
        if (at != &node && masking != Masking::None) {
            const bool clips = !isCutOff || masking == Masking::AcrossCanvases;
            if (clips && FindEnabled<RectMask>(*at)) found.rectMasks.push_back(ancestor);
            if (!isCutOff && FindWorkingMask(*at)) found.stencilMasks.push_back(ancestor);
        }
        // Looked at after the masks, so that those on the node of a canvas that overrides sorting
        // still apply to what is below. Beyond it, stencil masks end, and clipping goes on only
        // when asked to cross canvases. The sorting canvas is thus the nearest that overrides
        // sorting, or else the topmost.
        if (const Ref<Canvas> canvas = Canvas::On(*at)) {
            if (!found.canvas) found.canvas = canvas;
            if (!isCutOff) found.sortingCanvas = canvas;
            found.rootCanvas = canvas;
            isCutOff = isCutOff || canvas->OverridesSorting();
            isHidden = isHidden || !canvas->IsActiveAndEnabled();
        }
    }
    // Without a canvas to draw on, or with a disabled one above, only the groups are handed back,
    // so that questions about interaction still get an answer.
    if (isHidden || !found.canvas) return {.groups = std::move(found.groups)};

    const Transform& root = found.rootCanvas->GetTransform();
    // Which canvas is the root is known only once the walk is over, so masks beyond it are dropped
    // afterwards.
    const auto isOutside = [&](const Ref<Transform>& mask) { return !mask->IsChildOf(root); };
    std::erase_if(found.rectMasks, isOutside);
    std::erase_if(found.stencilMasks, isOutside);
    return found;
}

// Needs a root canvas. Each parent's matrix goes on the left, and the root's own is left out, so
// that the result does not depend on where the canvas stands in the world.
Matrix4 Surroundings::GetToCanvas(const Transform& node) const {
    const Transform* root = &rootCanvas->GetTransform();
    Matrix4 matrix;
    for (const Transform* at = &node; at && at != root; at = at->GetParent()) {
        const Matrix4 local =
            Matrix4::Trs(at->GetLocalPosition(), at->GetLocalRotation(), at->GetLocalScale());
        matrix = at == &node ? local : local * matrix;
    }
    return matrix;
}

// Nested groups multiply: two at 0.5 leave 0.25.
float Surroundings::GetAlpha() const {
    float alpha = 1;
    for (const Ref<CanvasGroup>& group : groups) alpha *= group ? group->GetAlpha() : 1;
    return alpha;
}

// No value means that nothing clips, unlike an empty rectangle, which leaves nothing to see.
std::optional<Rect> Surroundings::GetClip() const {
    std::optional<Rect> clip;
    for (const Ref<Transform>& mask : rectMasks) {
        const Rect box = GetBoxAround(mask->GetRect(), GetToCanvas(*mask));
        clip = clip ? clip->Intersection(box) : box;
    }
    return clip;
}

// Each group and mask has to agree; where there are none, the point goes through.
bool Surroundings::LetsThrough(Vector2 screenPoint, const Ref<Camera>& camera) const {
    const auto blocks = [](const Ref<CanvasGroup>& group) { return group->BlocksRaycasts(); };
    const auto contains = [&](const Ref<Transform>& mask) {
        return ScreenSpace::Contains(*mask, screenPoint, camera);
    };
    return std::all_of(groups.begin(), groups.end(), blocks) &&
           std::all_of(rectMasks.begin(), rectMasks.end(), contains) &&
           std::all_of(stencilMasks.begin(), stencilMasks.end(), contains);
}

}  // namespace engine
