#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/SceneNode.h"

namespace engine {
class Camera;
}

namespace xgame {

/// Small helpers on nodes, components and cameras. Each takes its subject first.
class EngineExtension {
public:
    using Transform = engine::Transform;
    using Vector3 = engine::Vector3;
    using Path = std::optional<std::string_view>;

    static void Describe(engine::TypeBuilder<EngineExtension>& type);

    static void SetLayer(Transform& t, int layer, bool allChild);
    /// Throws for an unknown name.
    static void SetLayer(Transform& t, std::string_view layerName, bool allChild);

    /// Of the node at `relative`, or of `t` without a path: its first component of the type, the
    /// node itself for `SceneNode`, or its transform for no type. Null when there is none.
    static engine::Object* FindComponent(Transform& t, const engine::TypeInfo* type, Path relative);
    static engine::Object* FindComponent(Transform& t, std::string_view typeName, Path relative);
    template <class T>
    static T* FindComponent(Transform& t, Path relative = {}) {
        return dynamic_cast<T*>(FindComponent(t, &engine::TypeOf<T>(), relative));
    }
    /// The direct children; but with `isFindEvery`, `t` alone.
    static std::vector<engine::Ref<Transform>> FindAllChilds(Transform& t, bool isFindEvery);
    /// With `depth` the whole subtree is searched, else only the direct children, active or not.
    static engine::Component* GetComponentInChildrenDepth(engine::SceneNode& node,
                                                          const engine::TypeInfo& type, bool depth,
                                                          bool includeInactive);
    /// Parents come before their children. The action may change the hierarchy.
    static void IteratorChild(Transform& t, const engine::Callback<void(Transform&)>& action,
                              bool depth);

    /// Keeps the local placement.
    static void SetParentEx(Transform& t, Transform* parent) { t.SetParent(parent, false); }
    static void SetParentEx(Transform& t, Transform* parent, Vector3 position, Vector3 angles,
                            Vector3 scale);
    /// Resets the local placement.
    static void SetParentOEx(Transform& t, Transform* parent);
    /// Lays the rectangle's corners on its anchors.
    static void SetParentZero(Transform& t, Transform* parent);

    static void LocalScaleEx(Transform& t, float x, float y, float z) {
        t.SetLocalScale({x, y, z});
    }
    static void LocalPositionEx(Transform& t, float x, float y, float z) {
        t.SetLocalPosition({x, y, z});
    }
    static void PositionEx(Transform& t, float x, float y, float z) { t.SetPosition({x, y, z}); }
    static void SetLocalRotation(Transform& t, float x, float y, float z) {
        t.SetLocalEulerAngles({x, y, z});
    }
    /// Returns x.
    static float GetPosition(const Transform& t, float& y, float& z);

    static bool IsNull(const engine::Ref<engine::Object>& object) { return !object; }
    template <class E>
    static int ToInt(E value) {
        return static_cast<int>(value);
    }
    static void SetActive(engine::Component& component, bool active) {
        component.GetNode().SetActive(active);
    }
    static engine::Component& AddComponent(engine::Component& beside, const engine::TypeInfo& type);

    // These add the component when the node has none.
    static engine::Component& TryGetComponent(engine::SceneNode& node,
                                              const engine::TypeInfo& type);
    static engine::Component& TryGetComponent(engine::SceneNode& node, std::string_view typeName);
    template <class T>
    static T& TryGetComponent(engine::SceneNode& node) {
        return node.GetOrAddComponent<T>();
    }
    template <class T>
    static T& TryGetComponent(engine::Component& beside) {
        return beside.GetNode().GetOrAddComponent<T>();
    }

    // An unknown layer name stands for layer 31 in these, and for no layer in `SetMask`.
    static void OpenMask(engine::Camera& camera, const std::vector<int>& layers);
    static void OpenMask(engine::Camera& camera, const std::vector<std::string>& layerNames);
    static void CloseMask(engine::Camera& camera, const std::vector<int>& layers);
    static void CloseMask(engine::Camera& camera, const std::vector<std::string>& layerNames);
    static void SetMask(engine::Camera& camera, const std::vector<std::string>& layerNames);
    static void AllMask(engine::Camera& camera, bool isOpen);

    /// Makes the node a canvas that takes pointers. Only a new canvas is made to override sorting.
    static void AddCanvas(engine::SceneNode& node, int sortingOrder);
    /// Refreshes the sorting components of the whole subtree, as is due after re-parenting.
    static void UpdateAllChildSortingOrder(engine::SceneNode& node);

private:
    static void DescribeDrawing(engine::TypeBuilder<EngineExtension>& type);
};

}  // namespace xgame
