/*
 * Duplicates a node together with its subtree, components and stored fields. A recursion first
 * builds the nodes and components and records which block stands for which original. The stored
 * values are copied afterwards, and each object pointer among them is looked up in that record.
 */
#include <unordered_map>

#include "engine/script/Stored.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

/// Copies a subtree in two passes, so that a reference can point at something copied later.
class Cloner {
public:
    Ref<SceneNode> Clone(const SceneNode& source) {
        Ref<SceneNode> copy = SceneNode::CreateTemplate(source.GetName());
        CopyStructure(source, *copy);
        const auto remap = [this](ObjectBlock* block) {
            // A pointer to something inside the subtree becomes a pointer to its copy; one to
            // anything else is kept, so the clone shares that object with the source.
            const auto found = m_Copies.find(block);
            return found != m_Copies.end() ? found->second : block;
        };
        for (const auto& [from, to] : m_Components) {
            Guarded([&] { CopyStored(ToInstance(*to), ToInstance(*from), TypeOf(*from), remap); });
        }
        return copy;
    }

private:
    void CopyStructure(const SceneNode& source, SceneNode& copy) {
        m_Copies.emplace(&source.GetBlock(), &copy.GetBlock());
        copy.SetLayer(source.GetLayer());
        copy.SetTag(source.GetTag());
        copy.SetActive(source.IsActiveSelf());
        for (const Component* component : source.Components()) {
            // A new node already has its transform, so that one is paired with the source's
            // instead of adding a second.
            const bool isTransform = component == &source.GetTransform();
            Component& made =
                isTransform ? copy.GetTransform() : copy.AddComponent(TypeOf(*component));
            m_Copies.emplace(&component->GetBlock(), &made.GetBlock());
            m_Components.emplace_back(component, &made);
        }
        for (int i = 0; i < source.GetTransform().GetChildCount(); ++i) {
            const SceneNode& child = source.GetTransform().GetChild(i).GetNode();
            CopyStructure(child, *SceneNode::Create(child.GetName(), &copy.GetTransform()));
        }
    }

    std::unordered_map<ObjectBlock*, ObjectBlock*> m_Copies;
    std::vector<std::pair<const Component*, Component*>> m_Components;
};

}  // namespace

Ref<SceneNode> SceneNode::Clone(Transform* parent) const {
    Ref<SceneNode> copy = CloneAsTemplate();
    copy->m_Name += "(Clone)";
    // Placed last, when structure and stored values are complete.
    copy->Place(parent);
    return copy;
}

Ref<SceneNode> SceneNode::CloneAsTemplate() const {
    return Cloner().Clone(*this);
}

}  // namespace engine
