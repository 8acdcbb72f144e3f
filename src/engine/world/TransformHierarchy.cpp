/*
 * Keeps the tree of transforms and the order of siblings. A child stands in its parent's
 * m_Children, while a root stands in its scene's m_Roots and alone holds m_Scene; Siblings picks
 * the list. SetParent hands over to Link, which checks the new parent before Unlink takes the node
 * out of its old list, so a refused parent leaves the tree as it was.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    if (parent == m_Parent || !IsAlive()) return;
    if (parent && parent->GetNode().IsTemplate() != GetNode().IsTemplate()) {
        throw std::runtime_error("a template and a live node cannot be parent and child");
    }
    // Read before Link, since the same local values give another world placement under a new
    // parent.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    Vector3 scale = GetWorldScale();

    // A node that leaves a scene which is being unloaded must not be left in it.
    Scene& scene = GetScene();
    const bool sceneStays =
        scene.IsLoaded() || &scene == &Scene::GetKept() || GetNode().IsTemplate();
    Link(parent, sceneStays ? &scene : &Scene::GetActive());

    if (keepWorldPlacement) {
        const Vector3 outer = parent ? parent->GetWorldScale() : Vector3::One();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 3 becomes a local 2. Where the parent's
            // scale is 0, the local scale stays.
            scale[axis] = outer[axis] != 0 ? scale[axis] / outer[axis] : m_LocalScale[axis];
        }
        SetLocalScale(scale);
        SetRotation(rotation);
        SetPosition(position);
    }
    GetNode().RefreshActivity();
}

Transform& Transform::GetRoot() {
    return m_Parent ? m_Parent->GetRoot() : *this;
}

// A transform counts as its own child here.
bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        throw std::out_of_range("'" + GetName() + "' has no child " + std::to_string(index));
    }
    return *m_Children[index];
}

std::vector<Ref<Transform>> Transform::GetChildren() const {
    return {m_Children.begin(), m_Children.end()};
}

// "a/b" looks for b under each child named a in turn, so a second a is tried when the first has no
// b. "a/" finds what "a" finds, as an empty path is the transform itself.
Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (Transform* child : m_Children) {
        if (child->GetName() != path.substr(0, slash)) continue;
        if (Transform* found = child->Find(rest)) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    TransformList& siblings = Siblings();
    const int current = GetSiblingIndex();
    // The index counts in the final order: moving A of A B C to 2 leaves B C, then gives B C A. An
    // index of 9 also becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, this);
    NotifyTree(&Component::OnOrderChanged);
    if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
}

TransformList& Transform::Siblings() const {
    return m_Parent ? m_Parent->m_Children : GetScene().m_Roots;
}

Scene& Transform::GetScene() const {
    if (m_Parent) return m_Parent->GetScene();
    return m_Scene ? *m_Scene : Scene::GetDormant();
}

void Transform::CheckParent(const Transform& parent) const {
    if (!parent.IsAlive()) throw std::runtime_error("the parent has been destroyed");
    // Levels below and above add up: a node with one level of children has height 2, and a parent
    // that has a parent of its own adds 2, giving 4.
    int depth = Height();
    for (const Transform* ancestor = &parent; ancestor; ancestor = ancestor->m_Parent, ++depth) {
        if (ancestor == this)
            throw std::runtime_error("'" + GetName() + "' cannot be its own child");
    }
    if (depth > kMaxDepth) throw std::runtime_error("the hierarchy would be too deep");
}

int Transform::Height() const {
    int height = 0;
    for (const Transform* child : m_Children) height = std::max(height, child->Height());
    return height + 1;
}

void Transform::Link(Transform* parent, Scene* scene) {
    if (parent) CheckParent(*parent);
    // Taken before Unlink clears m_Scene. Without a parent, `scene` must not be null.
    auto home = parent ? nullptr : Share(*scene);
    Unlink();
    m_Parent = parent;
    m_Scene = std::move(home);
    if (m_Parent) m_Parent->CountTreeMoveTakers(m_TreeMoveTakers);
    // Siblings reads m_Parent and m_Scene, so both must be set by now.
    Siblings().push_back(this);
    LayOut();
    Moved();
    NotifyTree(&Component::OnParentChanged);
    if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
}

void Transform::Unlink() {
    if (!m_Parent && !m_Scene) return;
    // From the back, where a node that has just been made is.
    TransformList& siblings = Siblings();
    // A reverse iterator's base() points one past its element, hence the extra step.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    m_Scene = nullptr;
    if (m_Parent) m_Parent->CountTreeMoveTakers(-m_TreeMoveTakers);
    // Cleared before the call, so that a handler finds this node already detached.
    if (Transform* parent = std::exchange(m_Parent, nullptr)) {
        parent->Notify(&Component::OnChildrenChanged);
    }
}

}  // namespace engine
