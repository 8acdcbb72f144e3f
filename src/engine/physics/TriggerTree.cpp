/*
 * Files each trigger's box as a leaf of a Bullet bounding volume tree that points back to its
 * body. The body keeps the leaf, which tells whether it is filed and lets it be moved or removed
 * without a search.
 */
#include "engine/physics/TriggerTree.h"

#include "engine/physics/ColliderBody.h"

namespace engine {
namespace {

class Visitor final : public btDbvt::ICollide {
public:
    explicit Visitor(FunctionRef<void(ColliderBody&)> visit) : m_Visit(visit) {}

    void Process(const btDbvtNode* leaf) override {
        m_Visit(*static_cast<ColliderBody*>(leaf->data));
    }

private:
    FunctionRef<void(ColliderBody&)> m_Visit;
};

}  // namespace

void TriggerTree::Place(ColliderBody& body, const btVector3& min, const btVector3& max) {
    btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    if (!body.triggerLeaf) {
        // An unchanged box leaves the tree as it is.
        body.triggerLeaf = m_Tree.insert(volume, &body);
    } else if (!(body.triggerLeaf->volume.Mins() == min &&
                 body.triggerLeaf->volume.Maxs() == max)) {
        m_Tree.update(body.triggerLeaf, volume);
    }
}

void TriggerTree::Remove(ColliderBody& body) {
    if (!body.triggerLeaf) return;
    m_Tree.remove(body.triggerLeaf);
    // Makes a second removal do nothing and the next placing insert a new leaf.
    body.triggerLeaf = nullptr;
}

void TriggerTree::ForEachMeeting(const btVector3& min, const btVector3& max,
                                 FunctionRef<void(ColliderBody&)> visit) const {
    Visitor visitor(visit);
    m_Tree.collideTV(m_Tree.m_root, btDbvtVolume::FromMM(min, max), visitor);
}

}  // namespace engine
