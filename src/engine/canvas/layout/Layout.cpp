/*
 * Keeps automatic layouts up to date and answers how large a node wants to be. MarkDirty climbs to
 * the top of the layout a node belongs to and queues it; the canvas's layout step, or RebuildNow
 * at once, runs it. A run measures and then applies the horizontal axis, then does the same for
 * the vertical one. GetSizes merges the offers of a node's layout sources.
 */
#include "engine/canvas/layout/Layout.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/base/Immortal.h"
#include "engine/canvas/CanvasUpdate.h"
#include "engine/canvas/layout/LayoutController.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

using Scope = LayoutController::Scope;

/// Layouts that keep disturbing each other go on in the next frame.
constexpr int kMaxRounds = 16;

template <class T>
void ForEachEnabled(const Transform& node, FunctionRef<void(T&)> visit) {
    for (Component* component : node.GetNode().Components()) {
        T* match = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component) : nullptr;
        if (match) Guarded([&] { visit(*match); });
    }
}

bool Controls(const Transform& node, Scope scope) {
    bool isFound = false;
    ForEachEnabled<LayoutController>(node, [&](LayoutController& controller) {
        isFound = isFound || controller.GetLayoutScope() == scope;
    });
    return isFound;
}

bool HasController(const Transform& node) {
    return Controls(node, Scope::Children) || Controls(node, Scope::Self);
}

// Children come first, as a group's sizes build on those of its members. The walk ends at a node
// without an enabled controller, so a layout further down has a top of its own.
void Measure(const Ref<Transform>& node, int axis) {
    if (!node || !HasController(*node)) return;
    const Transform& parent = *node;
    for (const Ref<Transform>& child : parent.GetChildren()) Measure(child, axis);
    ForEachEnabled<LayoutController>(
        parent, [=](LayoutController& controller) { controller.MeasureLayout(axis); });
}

void Apply(const Ref<Transform>& node, int axis) {
    if (!node || !HasController(*node)) return;
    const Transform& parent = *node;
    // The reverse of measuring: the node settles its own size, then shares it among its children,
    // and they follow.
    for (const Scope scope : {Scope::Self, Scope::Children}) {
        ForEachEnabled<LayoutController>(parent, [=](LayoutController& controller) {
            if (controller.GetLayoutScope() == scope) controller.ApplyLayout(axis);
        });
    }
    for (const Ref<Transform>& child : parent.GetChildren()) Apply(child, axis);
}

/// The tops of the layouts that wait for a rebuild, and of those in the middle of one.
class Rebuilds {
public:
    Rebuilds() {
        CanvasUpdate::Get().onLayout.Add([this] { RunWaiting(); });
    }

    void Request(Transform& top) {
        // Applying a layout can mark it dirty again; a request for one that is running is dropped,
        // or it could queue itself every round.
        if (!m_Running.contains(top)) m_Waiting.insert(top);
    }

    void Run(const Ref<Transform>& top) {
        // A nested run of the same top returns here instead of recursing.
        if (!m_Running.insert(top).second) return;
        m_Waiting.erase(top);
        // Heights can depend on final widths, as in a flexible grid, so the horizontal axis is
        // finished first.
        for (const int axis : {0, 1}) {
            Measure(top, axis);
            Apply(top, axis);
        }
        m_Running.erase(top);
    }

private:
    void RunWaiting() {
        for (int round = 0; round < kMaxRounds && !m_Waiting.empty(); ++round) {
            // The set is swapped out before the loop, so tops requested during a run gather for
            // the next round without disturbing this one.
            for (const Ref<Transform>& top : std::exchange(m_Waiting, {})) Run(top);
        }
    }

    std::set<Ref<Transform>> m_Waiting;
    std::set<Ref<Transform>> m_Running;
};

/// One size, as the sources of a node settle it among themselves.
struct Wish {
    void Consider(float offer, int offerPriority) {
        // Negative and NaN offers count as no opinion. A higher priority replaces the size, an
        // equal one keeps the larger: 30 and 50 at priority 0, then 20 at priority 1, give 50 and
        // then 20.
        if (!(offer >= 0) || offerPriority < priority) return;
        size = offerPriority > priority ? offer : std::max(size, offer);
        priority = offerPriority;
    }

    float size = 0;
    int priority = std::numeric_limits<int>::min();
};

}  // namespace

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Function<&Layout::MarkDirty>("MarkDirty(node)")
        .Function<&Layout::RebuildNow>("RebuildNow(node)")
        .Function<&Layout::GetMinSize>("GetMinSize(node, axis)")
        .Function<&Layout::GetPreferredSize>("GetPreferredSize(node, axis)")
        .Function<&Layout::GetFlexibleSize>("GetFlexibleSize(node, axis)");
}

void Layout::MarkDirty(Transform& node) {
    // A change in a member can alter its group, and that group the one around it, so the climb
    // goes on while the parent arranges its children.
    Transform* top = &node;
    while (top->GetParent() && Controls(*top->GetParent(), Scope::Children)) top = top->GetParent();
    if (HasController(*top)) Immortal<Rebuilds>().Request(*top);
}

void Layout::RebuildNow(Transform& node) {
    // Unlike MarkDirty, this starts at the given node and does not climb.
    Immortal<Rebuilds>().Run(node);
}

LayoutSizes Layout::GetSizes(const Transform& node, int axis) {
    if (axis != 0 && axis != 1) throw std::invalid_argument("the axis must be 0 or 1");
    // Each size is settled on its own, so the three can come from different sources.
    Wish min, preferred, flexible;
    ForEachEnabled<LayoutSource>(node, [&](LayoutSource& source) {
        const LayoutSizes sizes = source.GetLayoutSizes(axis);
        min.Consider(sizes.min, source.GetLayoutPriority());
        preferred.Consider(sizes.preferred, source.GetLayoutPriority());
        flexible.Consider(sizes.flexible, source.GetLayoutPriority());
    });
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

}  // namespace engine
