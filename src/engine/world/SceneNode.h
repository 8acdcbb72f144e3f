#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/base/ObjectHeap.h"
#include "engine/base/WalkList.h"
#include "engine/script/TypeInfo.h"
#include "engine/world/Transform.h"

namespace engine {

/// A node's components: in the object heap, beside the nodes, since every search walks them.
using ComponentList = WalkList<Component*, ObjectAllocator<std::optional<Component*>>>;

/// A thing in the scene: a name, a layer, a tag, a transform and components.
///
/// Searches take a base class or an interface and go depth first, the node itself first. Unless
/// told otherwise they pass over the other nodes that are not active in the hierarchy.
class SceneNode final : public Object {
public:
    static void Describe(TypeBuilder<SceneNode>& type);

    /// Makes a node under `parent`, or else at the top of the active scene.
    static Ref<SceneNode> Create(std::string name, Transform* parent = nullptr);
    /// Makes the top node of a template, in which nothing wakes, steps or draws.
    static Ref<SceneNode> CreateTemplate(std::string name);
    /// The first active node with this name, or at this path below one, in any scene.
    static SceneNode* Find(std::string_view path);
    static SceneNode* FindWithTag(std::string_view tag);

    /// Copies the subtree with its stored fields, under `parent` or into the active scene.
    Ref<SceneNode> Clone(Transform* parent = nullptr) const;
    /// A copy that is a template, with the same name.
    Ref<SceneNode> CloneAsTemplate() const;

    const std::string& GetName() const override { return m_Name; }
    void SetName(std::string name) override { m_Name = std::move(name); }
    int GetLayer() const { return m_Layer; }
    /// Throws unless `layer` is from 0 to 31.
    void SetLayer(int layer);
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    Transform& GetTransform() const { return *m_Transform; }

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInHierarchy() const { return m_IsActive; }
    void SetActive(bool active);

    Scene& GetScene() const;
    bool IsTemplate() const;
    /// Lets the node's whole tree survive the loading of scenes.
    void KeepAcrossLoads();

    /// On an active node the component wakes and is enabled before this returns.
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// The transform first, then the others in the order they were added.
    const ComponentList& Components() const { return m_Components; }

    template <class T>
    T* GetComponent() const {
        return dynamic_cast<T*>(Search(Reach::Self, true, Is<T>()));
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return dynamic_cast<T*>(Search(Reach::Children, includeInactive, Is<T>()));
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return dynamic_cast<T*>(Search(Reach::Parents, includeInactive, Is<T>()));
    }

    /// The pointers are good for this frame; keep a `Ref` for longer.
    template <class T>
    std::vector<T*> GetComponents() const {
        return Collect<T>(Reach::Self, true);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Collect<T>(Reach::Children, includeInactive);
    }

    Component* GetComponent(const TypeInfo& type) const;
    Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
    Component* GetComponentInParent(const TypeInfo& type, bool includeInactive = false) const;
    std::vector<Component*> GetComponents(const TypeInfo& type) const;
    std::vector<Component*> GetComponentsInChildren(const TypeInfo& type,
                                                    bool includeInactive = false) const;

    /// Calls the described message of this name on each component that has it, logging their
    /// errors. Returns whether there was one.
    bool SendMessage(std::string_view name, const std::string& text = "");

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    enum class Reach { Self, Children, Parents };
    using Test = FunctionRef<bool(Component&)>;

    SceneNode(std::string name, Scene& scene);

    /// Brings a template to life under `parent` or in the active scene; destroys it if that fails.
    void Place(Transform* parent);

    template <class T>
    struct Is {
        bool operator()(Component& component) const { return dynamic_cast<T*>(&component); }
    };

    template <class T>
    std::vector<T*> Collect(Reach reach, bool includeInactive) const {
        std::vector<T*> found;
        Search(reach, includeInactive, [&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
            return false;
        });
        return found;
    }

    Component* Search(Reach reach, bool includeInactive, Test test) const;
    static SceneNode* FindActive(FunctionRef<SceneNode*(SceneNode&)> pick);
    SceneNode* FindActiveBelow(FunctionRef<SceneNode*(SceneNode&)> pick);

    /// Every node of the subtree knows its new state before the first step runs.
    void RefreshActivity();
    bool UpdateActivity();
    void ReconcileComponents();

    void TearDown() override;
    void RunDestroySteps(std::vector<SceneNode*>& ended);
    void Dismantle();

    std::string m_Name;
    std::string m_Tag = "Untagged";
    Transform* m_Transform;
    ComponentList m_Components;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActive = false;
};

}  // namespace engine
