/*
 * Implements helpers on nodes that scripts and native code share, and registers them for scripts.
 * Overloads that take a name resolve it first and then go on to the overload that takes a layer
 * number or a type, so the real work is in one place. Unknown names end differently: setting a
 * layer or adding a component throws, while a search gives null. Re-parenting goes through
 * SetParentEx when the local placement matters and through SetParentZero for rectangles.
 */
#include "core/nodes/EngineExtension.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"

namespace xgame {
namespace {

/// Bounded, because an action that re-parents could otherwise keep the walk going down for ever.
void VisitChildren(engine::Transform& parent,
                   const engine::Callback<void(engine::Transform&)>& action, int levels) {
    for (const auto& child : parent.GetChildren()) {
        if (child) action(*child);
        // Tested again because the action may have destroyed the child. With levels at 1 the walk
        // stops here, at the direct children.
        if (child && levels > 1) VisitChildren(*child, action, levels - 1);
    }
}

}  // namespace

using engine::Component;
using engine::Object;
using engine::Ref;
using engine::SceneNode;
using engine::TypeInfo;

void EngineExtension::Describe(engine::TypeBuilder<EngineExtension>& type) {
    using Name = std::string_view;
    using Type = const TypeInfo&;
    // Lambdas choose among overloads here, and turn the reference to a type into the pointer that
    // FindComponent takes.
    type.Function<[](Transform& t, int layer, bool all) { SetLayer(t, layer, all); }>(
            "SetLayer(t, layer, allChild)")
        .Function<[](Transform& t, Name name, bool all) { SetLayer(t, name, all); }>(
            "SetLayer(t, layerName, allChild)")
        .Function<[](Transform& t, Type of, Path path) { return FindComponent(t, &of, path); }>(
            "FindComponent(t, type, relative)")
        .Function<[](Transform& t, Path name, Path path) {
            // A name left out becomes empty, which selects the transform.
            return FindComponent(t, name.value_or(""), path);
        }>("FindComponent(t, typeName, relative)")
        .Function<&FindAllChilds>("FindAllChilds(t, isFindEvery)")
        .Function<&GetComponentInChildrenDepth>(
            "GetComponentInChildrenDepth(node, type, depth, includeInactive)", false)
        .Function<&IteratorChild>("IteratorChild(t, action, depth)");

    // The casts name one overload each, since the address of SetParentEx alone is ambiguous.
    type.Function<static_cast<void (*)(Transform&, Transform*)>(SetParentEx)>(
            "SetParentEx(t, parent)")
        .Function<static_cast<void (*)(Transform&, Transform*, Vector3, Vector3, Vector3)>(
            SetParentEx)>("SetParentEx(t, parent, position, angles, scale)")
        .Function<&SetParentOEx>("SetParentOEx(t, parent)")
        .Function<&SetParentZero>("SetParentZero(t, parent)")
        .Function<&LocalScaleEx>("LocalScaleEx(t, x, y, z)")
        .Function<&LocalPositionEx>("LocalPositionEx(t, x, y, z)")
        .Function<&PositionEx>("PositionEx(t, x, y, z)")
        .Function<&SetLocalRotation>("SetLocalRotation(t, x, y, z)")
        .Function<&GetPosition>("GetPosition(t)");

    type.Function<&IsNull>("IsNull(object)")
        .Function<&ToInt<int>>("ToInt(value)")
        .Function<&SetActive>("SetActive(component, active)")
        .Function<&AddComponent>("AddComponent(beside, type)")
        .Function<[](SceneNode& node, Type of) { return &TryGetComponent(node, of); }>(
            "TryGetComponent(node, type)")
        .Function<[](SceneNode& node, Name of) { return &TryGetComponent(node, of); }>(
            "TryGetComponent(node, typeName)")
        .Function<[](Component& beside, Type of) {
            return &TryGetComponent(beside.GetNode(), of);
        }>("TryGetComponent(beside, type)")
        .Function<[](Component& beside, Name of) {
            return &TryGetComponent(beside.GetNode(), of);
        }>("TryGetComponent(beside, typeName)");
    DescribeDrawing(type);
}

void EngineExtension::SetLayer(Transform& t, int layer, bool allChild) {
    t.GetNode().SetLayer(layer);
    // Testing allChild first ends the loop at once when only this node is meant; below it the
    // recursion always passes true.
    for (int i = 0; allChild && i < t.GetChildCount(); ++i) SetLayer(t.GetChild(i), layer, true);
}

void EngineExtension::SetLayer(Transform& t, std::string_view layerName, bool allChild) {
    const int layer = engine::Layers::Find(layerName);
    // Checked before any node is touched, so an unknown name leaves the layers unchanged.
    if (layer < 0) throw std::invalid_argument(engine::Format("there is no layer {0}", layerName));
    SetLayer(t, layer, allChild);
}

Object* EngineExtension::FindComponent(Transform& t, const TypeInfo* type, Path relative) {
    Transform* found = t.Find(relative.value_or(""));
    // A path that leads nowhere and a request without a type both leave here, the first with null,
    // the second with the transform.
    if (!found || !type) return found;
    // A node is not one of its own components, so GetComponent could not find it.
    if (type == &engine::TypeOf<SceneNode>()) return &found->GetNode();
    return found->GetNode().GetComponent(*type);
}

Object* EngineExtension::FindComponent(Transform& t, std::string_view typeName, Path relative) {
    const TypeInfo* type = engine::FindType(typeName);
    // The condition groups as (type || empty) ? search : null. Without it an unknown name would
    // pass a null type on and get the transform instead of null.
    return type || typeName.empty() ? FindComponent(t, type, relative) : nullptr;
}

std::vector<Ref<engine::Transform>> EngineExtension::FindAllChilds(Transform& t, bool isFindEvery) {
    return isFindEvery ? std::vector<Ref<Transform>>{&t} : t.GetChildren();
}

Component* EngineExtension::GetComponentInChildrenDepth(SceneNode& node, const TypeInfo& type,
                                                        bool depth, bool includeInactive) {
    // The includeInactive flag matters only in this deep search.
    if (depth) return node.GetComponentInChildren(type, includeInactive);
    for (const Ref<Transform>& child : node.GetTransform().GetChildren()) {
        if (Component* found = child->GetNode().GetComponent(type)) return found;
    }
    return nullptr;
}

void EngineExtension::IteratorChild(Transform& t, const engine::Callback<void(Transform&)>& action,
                                    bool depth) {
    VisitChildren(t, action, depth ? Transform::kMaxDepth : 1);
}

void EngineExtension::SetParentEx(Transform& t, Transform* parent, Vector3 position, Vector3 angles,
                                  Vector3 scale) {
    SetParentEx(t, parent);
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    t.SetLocalEulerAngles(angles);
}

void EngineExtension::SetParentOEx(Transform& t, Transform* parent) {
    SetParentEx(t, parent, {}, {}, Vector3::One());
}

void EngineExtension::SetParentZero(Transform& t, Transform* parent) {
    t.SetParent(parent);
    // The offsets are set after the move, so whatever the re-parenting did to them is overwritten.
    t.SetOffsets({}, {});
}

float EngineExtension::GetPosition(const Transform& t, float& y, float& z) {
    const Vector3 position = t.GetPosition();
    y = position.y;
    z = position.z;
    return position.x;
}

Component& EngineExtension::AddComponent(Component& beside, const TypeInfo& type) {
    // Asks for a new component without looking for an existing one, unlike TryGetComponent.
    return beside.GetNode().AddComponent(type);
}

Component& EngineExtension::TryGetComponent(SceneNode& node, const TypeInfo& type) {
    Component* existing = node.GetComponent(type);
    return existing ? *existing : node.AddComponent(type);
}

Component& EngineExtension::TryGetComponent(SceneNode& node, std::string_view typeName) {
    const TypeInfo* type = engine::FindType(typeName);
    // The result is a reference, so an unknown type cannot be answered with null as FindComponent
    // does.
    if (!type) throw std::invalid_argument(engine::Format("there is no type {0}", typeName));
    return TryGetComponent(node, *type);
}

}  // namespace xgame
