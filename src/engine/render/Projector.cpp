/*
 * Draws receivers a second time with a projector's material by appending altered copies of their
 * items to the draw list. Enabled projectors are kept in a shared list and run in the order they
 * were enabled. The list must already hold the camera's own items when they run.
 */
#include "engine/render/Projector.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/base/Numbers.h"
#include "engine/render/frame/DrawList.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

struct EnabledProjectors : std::vector<Ref<Projector>> {};

}  // namespace

void Projector::Describe(TypeBuilder<Projector>& type) {
    type.StoredField<&Projector::orthographic>("orthographic")
        .StoredField<&Projector::orthographicSize>("orthographicSize")
        .StoredField<&Projector::fieldOfView>("fieldOfView")
        .StoredField<&Projector::aspectRatio>("aspectRatio")
        .StoredField<&Projector::nearClipPlane>("nearClipPlane")
        .StoredField<&Projector::farClipPlane>("farClipPlane")
        .StoredField<&Projector::material>("material")
        .StoredField<&Projector::ignoreLayers>("ignoreLayers");
}

void Projector::ProjectAll(DrawList& list) {
    // Taken once, before anything is added, so that projectors work on the renderers' items and
    // not on each other's. With 10 items and two projectors, each one looks at the same 10.
    const std::size_t itemCount = list.Size();
    for (const Ref<Projector>& projector : Immortal<EnabledProjectors>()) {
        if (projector->material) projector->Project(list, itemCount);
    }
}

Matrix4 Projector::GetViewProjection() const {
    const Transform& transform = GetTransform();
    // The inverse of the node's placement: move back, then turn back, where transposing inverts a
    // rotation. The scale flips z because the projector looks along +z and clip matrices look
    // along -z, so a point 5 ahead ends at z = -5.
    const Matrix4 view = Matrix4::Scale({1, 1, -1}) *
                         Matrix4::Rotate(transform.GetRotation()).Transposed() *
                         Matrix4::Translate(-transform.GetPosition());
    if (!orthographic) {
        return Matrix4::Perspective(fieldOfView, aspectRatio, nearClipPlane, farClipPlane) * view;
    }
    // A size of 10 with an aspect ratio of 2 covers 40 by 20 units.
    const float halfWidth = orthographicSize * aspectRatio;
    return Matrix4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                          farClipPlane) *
           view;
}

void Projector::Project(DrawList& list, std::size_t itemCount) {
    m_Projection = GetViewProjection();
    for (std::size_t i = 0; i < itemCount; ++i) {
        DrawItem item = list.GetItem(i);
        if ((ignoreLayers & ShiftLeft(1, item.layer)) != 0 || item.projection) continue;
        // Transparent items receive no projection.
        if (item.queue > RenderQueue::kLastOpaque) continue;
        item.material = material.Get();
        item.texture = nullptr;
        item.queue = kQueue;
        // Items keep only the address, so the matrix is a member that outlasts this call.
        item.projection = &m_Projection;
        list.Add(item);
    }
}

void Projector::OnEnable() {
    Immortal<EnabledProjectors>().emplace_back(this);
}

void Projector::OnDisable() {
    std::erase(Immortal<EnabledProjectors>(), Ref<Projector>(this));
}

}  // namespace engine
