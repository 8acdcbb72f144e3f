/*
 * Splits an effect's nodes into five tiers and shows or hides them according to a level. Both
 * update methods turn the level into five flags, `ApplyTiers` hands these to `VisibleNodes` tier
 * by tier, and that method chooses between `Show` and `Hide` for a node. `Hide` records where the
 * node stood and parks it under the holder; `Show` uses that record to put it back.
 */
#include "core/quality/XEffectVisible.h"

#include "engine/base/Log.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

constexpr int kShowsAll = -1;
constexpr int kHidesAll = -2;

}  // namespace

void VSTransform::Describe(engine::TypeBuilder<VSTransform>& type) {
    type.Stored<&VSTransform::transform>("transform")
        .Stored<&VSTransform::hideScene>("hideScene")
        .Stored<&VSTransform::parent>("parent")
        .Stored<&VSTransform::iHideLv>("iHideLv")
        .Stored<&VSTransform::localPosition>("localPosition")
        .Stored<&VSTransform::localScale>("localScale")
        .Stored<&VSTransform::localRotation>("localRotation");
}

void XEffectVisible::Describe(engine::TypeBuilder<XEffectVisible>& type) {
    using V = XEffectVisible;
    type.Stored<&V::shighNodes>("Shigh_nodes")
        .Stored<&V::highNodes>("High_nodes")
        .Stored<&V::middleNodes>("Middle_nodes")
        .Stored<&V::lowNodes>("Low_nodes")
        .Stored<&V::slowNodes>("Slow_nodes")
        .Stored<&V::entityType>("entityType")
        .Stored<&V::curQuaLevel>("curQuaLevel");
}

void XEffectVisible::UpdateQuality(int level) {
    // `entityType` is not compared, so a new value for it takes effect here only once the level
    // differs too.
    if (level == curQuaLevel) return;
    // The flags run from the richest tier to the poorest: level 3 gives false, false, true, true,
    // true, so Middle, Low and Slow nodes may show.
    ApplyTiers(level, {level > 4, level > 3, level > 2, level > 1, true});
}

void XEffectVisible::UpdateAvatarQuality(int level) {
    ApplyTiers(level, {level > 2, level > 2, level > 1, level > 0, true});
}

void XEffectVisible::ApplyTiers(int level, const bool (&visible)[5]) {
    curQuaLevel = level;
    VisibleNodes(shighNodes, visible[0], level);
    VisibleNodes(highNodes, visible[1], level);
    VisibleNodes(middleNodes, visible[2], level);
    VisibleNodes(lowNodes, visible[3], level);
    VisibleNodes(slowNodes, visible[4], level);
}

void XEffectVisible::VisibleNodes(std::vector<VSTransform>& nodes, bool visible, int level) {
    // By index: activating a node runs its components' steps.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        VSTransform& entry = nodes[i];
        if (!entry.transform) continue;
        const bool show =
            entityType == kShowsAll || (entityType != kHidesAll && visible && !entry.hideScene);
        if (!show) {
            Hide(entry, level);
        } else if (entry.iHideLv > level) {
            // The node was hidden at a richer level than this one: the tiers overlap.
            engine::LogInfo(entry.transform->GetNode().GetName() + " 挂件重复 !");
            return;
        } else {
            Show(entry);
        }
    }
}

void XEffectVisible::Show(VSTransform& entry) {
    engine::Transform& node = *entry.transform;
    // `GetBlock` tells whether a parent was ever recorded, the plain test whether it still exists.
    // A node that was never hidden has no record and is only activated where it stands.
    if (entry.parent.GetBlock()) {
        // A former parent that has gone leaves the node with this component's.
        node.SetParent(entry.parent ? &*entry.parent : &GetTransform(), true);
        // Local values are relative to the parent, so they are set after `SetParent`.
        node.SetLocalScale(entry.localScale);
        node.SetLocalRotation(entry.localRotation);
        node.SetLocalPosition(entry.localPosition);
    }
    node.GetNode().SetActive(true);
}

void XEffectVisible::Hide(VSTransform& entry, int level) {
    engine::Transform& node = *entry.transform;
    // Only the first hide records. A second one, say at level 0 after level 1, finds the node
    // already under the holder and would store that as its parent.
    if (!entry.parent.GetBlock()) {
        entry.parent = node.GetParent();
        entry.localPosition = node.GetLocalPosition();
        entry.localRotation = node.GetLocalRotation();
        entry.localScale = node.GetLocalScale();
    }
    entry.iHideLv = level;
    node.SetParent(&Holder(), true);
    node.GetNode().SetActive(false);
}

// Made on the first hide, so an effect that hides nothing gets no extra child.
engine::Transform& XEffectVisible::Holder() {
    if (!m_DisableNods) {
        const engine::Ref<engine::SceneNode> holder =
            engine::SceneNode::Create("disable_temp", &GetTransform());
        holder->SetActive(false);
        m_DisableNods = holder->GetTransform();
    }
    return *m_DisableNods;
}

}  // namespace xgame
