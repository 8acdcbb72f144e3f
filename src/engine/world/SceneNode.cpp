/*
 * Builds nodes, keeps their activity in step with the tree, and tears them down. A new node starts
 * in the dormant scene, and `Place` links it to its real position before anything wakes. Activity
 * changes take two passes: `UpdateActivity` settles the flags of the subtree, then
 * `ReconcileComponents` lets components react. Teardown likewise runs the destroy steps of the
 * subtree before `Dismantle` takes nodes apart.
 */
#include "engine/world/SceneNode.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/Scene.h"

namespace engine {

void SceneNode::Describe(TypeBuilder<SceneNode>& type) {
    using N = SceneNode;
    using One = Component*(const TypeInfo&, bool) const;
    using Many = std::vector<Component*>(const TypeInfo&, bool) const;
    type.Factory<&N::Create>("name, parent", "SceneNode", nullptr)
        .Function<&N::Find>("Find(path)")
        .Function<&N::FindWithTag>("FindWithTag(tag)")
        .Method<&N::Clone>("Clone(parent)")
        .Property<&N::GetLayer, &N::SetLayer>("layer")
        .Property<&N::GetTag, &N::SetTag>("tag")
        .Property<&N::GetTransform>("transform")
        .Property<&N::IsActiveSelf>("activeSelf")
        .Property<&N::IsActiveInHierarchy>("activeInHierarchy")
        .Method<&N::SetActive>("SetActive(active)")
        .Property<[](N& self) { return self.IsTemplate() ? nullptr : &self.GetScene(); }>("scene")
        .Method<&N::KeepAcrossLoads>("KeepAcrossLoads")
        .Method<[](N& self, const TypeInfo& of) { return &self.AddComponent(of); }>(
            "AddComponent(type)")
        .Method<[](N& self, const TypeInfo& of) { return self.GetComponent(of); }>(
            "GetComponent(type)")
        .Method<[](N& self, const TypeInfo& of) { return self.GetComponents(of); }>(
            "GetComponents(type)")
        .Method<static_cast<One N::*>(&N::GetComponentInChildren)>(
            "GetComponentInChildren(type, includeInactive)", false)
        .Method<static_cast<One N::*>(&N::GetComponentInParent)>(
            "GetComponentInParent(type, includeInactive)", false)
        .Method<static_cast<Many N::*>(&N::GetComponentsInChildren)>(
            "GetComponentsInChildren(type, includeInactive)", false)
        .Method<&N::SendMessage>("SendMessage(name, text)", "");
}

SceneNode::SceneNode(std::string name, Scene& scene)
    : m_Name(std::move(name)), m_Transform(new Transform) {
    // The transform is wired up by hand, not through `AddComponent`, so it gets no `OnAttach` or
    // `Reconcile` here. Adding it now makes it the first component.
    m_Transform->m_Node = this;
    m_Transform->m_Transform = m_Transform;
    m_Components.Add(m_Transform);
    m_Transform->m_StepSlots.fill(Component::kNotOverridden);
    m_Transform->m_TakesMoves = false;
    m_Transform->Link(nullptr, &scene);
}

Ref<SceneNode> SceneNode::Create(std::string name, Transform* parent) {
    if (parent && !parent->IsAlive()) throw std::runtime_error("the parent has been destroyed");
    Ref<SceneNode> node = CreateTemplate(std::move(name));
    node->Place(parent);
    return node;
}

Ref<SceneNode> SceneNode::CreateTemplate(std::string name) {
    return new SceneNode(std::move(name), Scene::GetDormant());
}

void SceneNode::Place(Transform* parent) {
    try {
        m_Transform->Link(parent, &Scene::GetActive());
    } catch (const std::exception&) {
        // Without this a failed link would leave an unreachable node in the dormant scene.
        DestroyNow(this);
        throw;
    }
    // `m_IsActive` starts out false, so a node placed somewhere active counts as changed and its
    // components are reconciled.
    RefreshActivity();
}

void SceneNode::SetLayer(int layer) {
    Layers::Check(layer);
    m_Layer = layer;
}

void SceneNode::SetActive(bool active) {
    const bool isChange = std::exchange(m_IsActiveSelf, active) != active;
    Transform* parent = m_Transform->GetParent();
    // Follows the node's own flag, not the outcome: under an inactive parent, `SetActive(true)`
    // still notifies, though the node stays inactive.
    if (isChange && parent) parent->Notify(&Component::OnChildrenChanged);
    RefreshActivity();
}

Scene& SceneNode::GetScene() const {
    return m_Transform->GetScene();
}

bool SceneNode::IsTemplate() const {
    return &GetScene() == &Scene::GetDormant();
}

void SceneNode::KeepAcrossLoads() {
    if (IsTemplate() || &GetScene() == &Scene::GetKept()) return;
    // Moves the root, since the node cannot change scenes alone without leaving its parent.
    m_Transform->GetRoot().Link(nullptr, &Scene::GetKept());
}

Component& SceneNode::AddComponent(const TypeInfo& type) {
    if (!IsAlive()) throw std::runtime_error("the node '" + m_Name + "' has been destroyed");
    if (!type.create || !type.IsA(TypeOf<Component>())) {
        throw std::runtime_error(type.name + " is not a component that can be added");
    }
    auto& component = static_cast<Component&>(*type.create());
    // Both links are set before `OnAttach`, so the component can reach its node and transform
    // there.
    component.m_Node = this;
    component.m_Transform = m_Transform;
    m_Components.Add(&component);
    m_Transform->CountMoveTakers(1);
    Guarded([&] { component.OnAttach(); });
    // Last, so that a component is attached before it can wake.
    component.Reconcile();
    return component;
}

bool SceneNode::SendMessage(std::string_view name, const std::string& text) {
    bool isReceived = false;
    for (Component* component : m_Components) {
        const Message* message = TypeOf(*component).FindMessage(name);
        if (message) Guarded([&] { message->receive(*component, text); });
        // Follows the lookup, so a handler that fails still counts as having received the message.
        isReceived |= message != nullptr;
    }
    return isReceived;
}

void SceneNode::RefreshActivity() {
    if (UpdateActivity()) ReconcileComponents();
}

bool SceneNode::UpdateActivity() {
    const Transform* parent = m_Transform->GetParent();
    // A child needs its own flag and an active parent; a root needs its own flag and a scene other
    // than the dormant one. A node being destroyed counts as inactive whatever its flag says.
    const bool isActive = m_IsActiveSelf && !IsBeingDestroyed() &&
                          (parent ? parent->GetNode().m_IsActive : !IsTemplate());
    // An unchanged node ends the descent, since children depend on it only through `m_IsActive`.
    if (std::exchange(m_IsActive, isActive) == isActive) return false;
    for (Transform* child : m_Transform->m_Children) child->GetNode().UpdateActivity();
    return true;
}

void SceneNode::ReconcileComponents() {
    // Unlike `UpdateActivity`, this goes through the whole subtree, so components whose node did
    // not change are reconciled too.
    for (Component* component : m_Components) component->Reconcile();
    // A copy, because steps may re-parent. The memory of each child outlasts the frame.
    for (Transform* child : std::vector(m_Transform->m_Children)) {
        child->GetNode().ReconcileComponents();
    }
}

void SceneNode::TearDown() {
    // Once the node counts as being destroyed, this turns the subtree inactive and reconciles its
    // components ahead of any destroy step.
    RefreshActivity();
    // Every destroy step of the subtree runs before any of it is gone.
    std::vector<SceneNode*> ended;
    RunDestroySteps(ended);
    // `ended` lists parents before their children, so walking it backwards dismantles children
    // first: A, B, C goes C, B, A.
    for (auto node = ended.rbegin(); node != ended.rend(); ++node) (*node)->Dismantle();
}

void SceneNode::RunDestroySteps(std::vector<SceneNode*>& ended) {
    MarkAsEnding();
    ended.push_back(this);
    for (Component* component : m_Components) {
        if (!component->IsBeingDestroyed()) component->RunDestroyStep();
    }
    for (Transform* child : std::vector(m_Transform->m_Children)) {
        SceneNode& node = child->GetNode();
        // The copied list can be stale: an earlier step may have moved this child away, which
        // spares it, or begun to destroy it already.
        if (child->GetParent() == m_Transform && !node.IsBeingDestroyed())
            node.RunDestroySteps(ended);
    }
}

void SceneNode::Dismantle() {
    // Whatever destroy steps have put here since goes too.
    for (Component* component : m_Components) {
        if (!component->IsBeingDestroyed()) component->RunDestroyStep();
    }
    // Reads the list afresh each round, because destroying a child changes it. A child that is
    // still linked afterwards is moved to the top of the scene, or the loop would never end.
    while (!m_Transform->m_Children.empty()) {
        Transform& child = *m_Transform->m_Children.back();
        DestroyNow(child.GetNode());
        // One that is in the middle of its own teardown is left to finish it.
        if (child.GetParent() == m_Transform) child.Link(nullptr, &GetScene());
    }
    // Comes after the loop, which still needs the node's scene, and before the burial of the
    // components, as the transform is one of them.
    m_Transform->Unlink();
    for (Component* component : m_Components) component->Bury();
    m_Components.Clear();
    Bury();
}

}  // namespace engine
